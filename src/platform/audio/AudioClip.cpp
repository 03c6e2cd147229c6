#include "platform/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavDecoder.h"

namespace dm {

AudioClip::AudioClip(PcmData pcm)
    : pcm_(std::move(pcm)), length_(float(double(Frames()) / double(pcm_.sampleRate))) {}

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open the sound file";
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string reason;
    std::optional<PcmData> pcm;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) pcm = DecodeVorbis(bytes, reason);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) pcm = DecodeWav(bytes, reason);
    else reason = "neither a WAV nor an Ogg Vorbis file";
    if (!pcm) {
        error = file.string() + ": " + reason;
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(*pcm));
}

}  // namespace dm
