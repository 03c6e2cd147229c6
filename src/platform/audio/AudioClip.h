#pragma once
// A decoded sound that audio sources play: 16-bit samples, one or two channels. Clips are data
// assets: fields name them by path ("sounds/select.wav"), and the asset store keeps them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/audio/PcmData.h"

namespace dm {

class AudioClip : public DataAsset {
public:
    explicit AudioClip(PcmData pcm);

    int Channels() const { return pcm_.channels; }
    int SampleRate() const { return pcm_.sampleRate; }
    std::size_t Frames() const { return pcm_.samples.size() / std::size_t(pcm_.channels); }
    // Length in seconds; never 0 (files without samples are refused).
    float Length() const { return length_; }
    const std::vector<std::int16_t>& Samples() const { return pcm_.samples; }

    // Decodes a WAV or Ogg Vorbis file (told apart by their first bytes); null, with the reason,
    // when it cannot.
    static std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string& reason);
    // Lets the asset store load ".wav" and ".ogg" files as clips.
    static void RegisterLoaders();

private:
    PcmData pcm_;
    float length_;
};

}  // namespace dm
