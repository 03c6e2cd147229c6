#pragma once
// A component that plays one clip through the current audio device: position in seconds, play,
// pause, volume and pitch. Once the clip has played to its end the position reads as the clip's
// length until it is set again. A source never loops by itself.
#include <memory>

#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"
#include "platform/audio/AudioClip.h"

namespace dm {

class AudioVoice;

class AudioSource final : public NodeBehaviour {
public:
    AudioSource();
    ~AudioSource() override;

    static void Describe(TypeBuilder<AudioSource>& t) {
        t.Field("clip", &AudioSource::clip_).Field("volume", &AudioSource::volume_).Field("pitch", &AudioSource::pitch_);
    }

    AudioClip* Clip() const { return clip_; }
    // Stops and rewinds to 0; null silences the source.
    void SetClip(AudioClip* clip);
    float Position() const;
    void SetPosition(float seconds);
    void Play();
    void Pause();
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    // Authored values reach the device here; a disabled source falls silent.
    void OnCreate() override;
    void OnDisable() override;

private:
    AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    std::unique_ptr<AudioVoice> voice_;
};

}  // namespace dm
