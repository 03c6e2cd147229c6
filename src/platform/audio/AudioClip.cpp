#include "platform/audio/AudioClip.h"

#include <cstring>

#include "platform/assets/AssetDelivery.h"
#include "platform/assets/Assets.h"
#include "platform/base/JsonFile.h"
#include "platform/base/Log.h"
#include "platform/audio/detail/VorbisDecoder.h"
#include "platform/audio/detail/WavDecoder.h"

namespace dm {

AudioClip::AudioClip(PcmData pcm) : pcm_(std::move(pcm)) {}

AudioClip::AudioClip(std::filesystem::path file) : file_(std::move(file)) {}

bool AudioClip::Waiting() const { return !file_.empty() && AssetDelivery::OnItsWay(AssetPath()); }

const PcmData& AudioClip::Pcm() const {
    if (Waiting()) {
        // At a rate every output takes (the browser's refuses rates below 3,000 a second).
        constexpr int rate = 8000;
        static const PcmData silence{1, rate, std::vector<std::int16_t>(rate)};
        return silence;
    }
    if (!file_.empty()) DecodeFile();
    return pcm_;
}

void AudioClip::DecodeFile() const {
    std::string reason;
    if (auto clip = Decode(file_, reason)) pcm_ = std::move(clip->pcm_);
    else {
        Log::Error(AssetPath() + ": " + reason);
        pcm_ = {1, kMinSampleRate, std::vector<std::int16_t>(1)};
    }
    file_.clear();
}

std::unique_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string& reason) {
    std::string text;
    if (!ReadWholeFile(file, text, reason, kMaxSoundFileBytes)) {
        reason = "the sound file " + reason;
        return nullptr;
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::optional<PcmData> pcm;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) pcm = DecodeVorbis(bytes, reason);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) pcm = DecodeWav(bytes, reason);
    else reason = "neither a WAV nor an Ogg Vorbis file";
    if (!pcm) return nullptr;
    return std::make_unique<AudioClip>(std::move(*pcm));
}

void AudioClip::RegisterLoaders() {
    auto load = [](const std::filesystem::path& file, LoadContext& ctx) -> std::unique_ptr<DataAsset> {
        if (!Assets::DecodeOnLoad() || AssetDelivery::OnItsWay(ctx.File())) return std::make_unique<AudioClip>(file);
        std::string reason;
        auto clip = Decode(file, reason);
        if (!clip) ctx.Error(reason);
        return clip;
    };
    Assets::RegisterLoader(".wav", load);
    Assets::RegisterLoader(".ogg", load);
}

}  // namespace dm
