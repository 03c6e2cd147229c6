#pragma once
// A decoded sound that audio sources play: 16-bit samples, one or two channels.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/PcmData.h"

namespace dm {

class AudioClip {
public:
    explicit AudioClip(PcmData pcm);

    int Channels() const { return pcm_.channels; }
    int SampleRate() const { return pcm_.sampleRate; }
    std::size_t Frames() const { return pcm_.samples.size() / std::size_t(pcm_.channels); }
    // Length in seconds; never 0 (empty files are refused).
    float Length() const { return length_; }
    const std::vector<std::int16_t>& Samples() const { return pcm_.samples; }

    // Decodes a WAV or Ogg Vorbis file (told apart by their first bytes). On failure gives null
    // and a message naming the file and the reason in `error`.
    static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);

private:
    PcmData pcm_;
    float length_;
};

}  // namespace dm
