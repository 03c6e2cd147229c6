#pragma once
// A decoded sound that audio sources play: 16-bit samples, one or two channels. Clips are data
// assets: fields name them by path ("sounds/select.wav"), and the asset store keeps them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/audio/PcmData.h"

namespace dm {

class AudioClip : public DataAsset {
public:
    explicit AudioClip(PcmData pcm);
    // A clip of a file decoded when first asked for its samples or length (a run that decodes
    // nothing on load). A file that turns out broken then says why in the log and plays as a
    // moment of silence.
    explicit AudioClip(std::filesystem::path file);
    // A clip whose file is on its way (AssetDelivery) is one of these too: until the file has
    // arrived it is a second of silence, and then the file's sound.

    // A WAV file's shape (channels, rate, length) is read from its headers, so a run that plays
    // nothing aloud never decodes one; its samples are decoded when first asked for.
    int Channels() const { return Shape().channels; }
    int SampleRate() const { return Shape().sampleRate; }
    std::size_t Frames() const { return Shape().frames; }
    // Length in seconds; never 0 (files without samples are refused). Worked out once: the
    // simulated device and the sound events ask a playing clip's every frame.
    float Length() const {
        if (Waiting()) return float(double(Frames()) / double(SampleRate()));
        if (length_ == 0) length_ = float(double(Frames()) / double(SampleRate()));
        return length_;
    }
    // Whether the clip is silence standing in for a file that has not arrived yet: what is made
    // of its samples is not to be kept.
    bool Waiting() const;
    const std::vector<std::int16_t>& Samples() const { return Pcm().samples; }

    // Decodes a WAV or Ogg Vorbis file (told apart by their first bytes); null, with the reason,
    // when it cannot.
    static std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string& reason);
    // Lets the asset store load ".wav" and ".ogg" files as clips.
    static void RegisterLoaders();

private:
    struct SoundShape {
        int channels = 0;
        int sampleRate = 0;
        std::size_t frames = 0;
    };
    SoundShape Shape() const;
    const PcmData& Pcm() const;
    void DecodeFile() const;
    // Stands in for a file that cannot be played, saying why in the log: a moment of silence.
    void Refuse(const std::string& reason) const;

    mutable std::filesystem::path file_;  // what is still to decode; empty once decoded
    mutable std::optional<SoundShape> headerShape_;  // what the file's headers said, before decoding
    mutable PcmData pcm_;
    mutable float length_ = 0;
};

}  // namespace dm
