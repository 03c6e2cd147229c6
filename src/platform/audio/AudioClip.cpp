/*
 * Turns WAV and Ogg Vorbis files into 16-bit samples, putting the work off where it can. A clip
 * made from a path keeps it in `file_` until its samples are needed; decoding or refusing the file
 * fills `pcm_` and clears the path, so an empty `file_` means the clip is settled. Shape tries a
 * WAV's headers first and falls back on Pcm, which decodes. Both are const yet change the mutable
 * members. While the file is on its way, both answer with shared silence and leave the clip's own
 * state alone.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>
#include <fstream>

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

namespace {
// The silence a clip whose file is on its way plays, at a rate every output takes (the
// browser's refuses rates below 3,000 a second).
const PcmData& WaitingSilence() {
    constexpr int rate = 8000;
    // The parentheses make this a count: 8000 zero samples, one second in one channel at this
    // rate. Braces would make a single sample of value 8000.
    static const PcmData silence{1, rate, std::vector<std::int16_t>(rate)};
    return silence;
}

// What a sound file's first bytes say it is.
enum class SoundKind { kWav, kOgg, kNeither };
constexpr const char* kNeitherReason = "neither a WAV nor an Ogg Vorbis file";
SoundKind KindOf(const void* head, std::size_t size) {
    // The size is tested first so that memcmp stays inside the data; anything under four bytes is
    // neither kind.
    if (size >= 4 && std::memcmp(head, "RIFF", 4) == 0) return SoundKind::kWav;
    if (size >= 4 && std::memcmp(head, "OggS", 4) == 0) return SoundKind::kOgg;
    return SoundKind::kNeither;
}

// The layout of a WAV file from its headers alone, with the reasons decoding gives; nothing and
// no reason for a file of another kind, which is decoded to be known.
std::optional<WavLayout> ReadWavFileLayout(const std::filesystem::path& file, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!in || ec) {
        reason = std::string("the sound file ") + kCannotBeRead;
        return std::nullopt;
    }
    if (size > kMaxSoundFileBytes) {
        reason = "the sound file " + LargerThan(kMaxSoundFileBytes);
        return std::nullopt;
    }
    // False when fewer than `count` bytes could be read. The stream then stays failed, so later
    // reads fail too.
    const auto read = [&in](std::size_t at, std::size_t count, std::uint8_t* out) {
        in.seekg(std::streamoff(at));
        return bool(in.read(reinterpret_cast<char*>(out), std::streamsize(count)));
    };
    char head[4] = {};
    if (size >= 4 && !in.read(head, 4)) {
        reason = std::string("the sound file ") + kCannotBeRead;
        return std::nullopt;
    }
    const SoundKind kind = KindOf(head, std::size_t(size));
    if (kind == SoundKind::kWav) return ReadWavLayout(std::size_t(size), read, reason);
    // An Ogg file leaves `reason` empty, which sends Shape on to a full decode instead of a
    // refusal.
    if (kind == SoundKind::kNeither) reason = kNeitherReason;
    return std::nullopt;
}
}  // namespace

AudioClip::SoundShape AudioClip::Shape() const {
    if (Waiting()) {
        const PcmData& silence = WaitingSilence();
        return {silence.channels, silence.sampleRate, silence.samples.size()};
    }
    if (!file_.empty() && !headerShape_) {
        std::string reason;
        if (auto layout = ReadWavFileLayout(file_, reason))
            headerShape_ = SoundShape{layout->channels, layout->sampleRate, layout->frames};
        else if (!reason.empty()) Refuse(reason);
    }
    if (!file_.empty() && headerShape_) return *headerShape_;
    const PcmData& pcm = Pcm();
    // Samples count every channel: 88200 of them in two channels are 44100 frames.
    return {pcm.channels, pcm.sampleRate, pcm.samples.size() / std::size_t(pcm.channels)};
}

const PcmData& AudioClip::Pcm() const {
    if (Waiting()) return WaitingSilence();
    if (!file_.empty()) DecodeFile();
    return pcm_;
}

void AudioClip::DecodeFile() const {
    std::string reason;
    if (auto clip = Decode(file_, reason)) {
        pcm_ = std::move(clip->pcm_);
        file_.clear();
    } else {
        Refuse(reason);
    }
}

// Clearing the path makes this happen, and be logged, only once. The single sample keeps the
// length above 0.
void AudioClip::Refuse(const std::string& reason) const {
    Log::Error(AssetPath() + ": " + reason);
    pcm_ = {1, kMinSampleRate, std::vector<std::int16_t>(1)};
    file_.clear();
}

std::unique_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string& reason) {
    std::string text;
    if (!ReadWholeFile(file, text, reason, kMaxSoundFileBytes)) {
        reason = "the sound file " + reason;
        return nullptr;
    }
    // A view into `text`, which has to outlive the decoding below.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::optional<PcmData> pcm;
    switch (KindOf(bytes.data(), bytes.size())) {
        case SoundKind::kOgg: pcm = DecodeVorbis(bytes, reason); break;
        case SoundKind::kWav: pcm = DecodeWav(bytes, reason); break;
        case SoundKind::kNeither: reason = kNeitherReason; break;
    }
    if (!pcm) return nullptr;
    return std::make_unique<AudioClip>(std::move(*pcm));
}

void AudioClip::RegisterLoaders() {
    auto load = [](const std::filesystem::path& file, LoadContext& ctx) -> std::unique_ptr<DataAsset> {
        // An undecoded clip reports a broken file later, through Refuse and the log; decoding here
        // reports it to `ctx` and returns null.
        if (!Assets::DecodeOnLoad() || AssetDelivery::OnItsWay(ctx.File())) return std::make_unique<AudioClip>(file);
        std::string reason;
        auto clip = Decode(file, reason);
        if (!clip) ctx.Error(reason);
        return clip;
    };
    // Both extensions share one loader because the first bytes decide the format, so an Ogg file
    // named ".wav" still decodes.
    Assets::RegisterLoader(".wav", load);
    Assets::RegisterLoader(".ogg", load);
}

}  // namespace dm
