/*
 * Forwards playback calls to a voice taken from the device that is current when the source is
 * constructed; a later change of device doesn't move it. Clip, volume and pitch are also kept in
 * fields, since described values are written there without passing through the setters.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioVoice.h"

namespace dm {

AudioSource::AudioSource() : voice_(AudioDevice::Current().CreateVoice()) {}

AudioSource::~AudioSource() = default;

void AudioSource::OnCreate() {
    // Pushes the field values to the voice.
    voice_->SetClip(clip_);
    voice_->SetVolume(volume_);
    voice_->SetPitch(pitch_);
}

void AudioSource::OnDisable() { voice_->Pause(); }

void AudioSource::SetClip(AudioClip* clip) {
    clip_ = clip;
    voice_->SetClip(clip);
}

float AudioSource::Position() const { return voice_->Position(); }

void AudioSource::SetPosition(float seconds) { voice_->SetPosition(seconds); }

void AudioSource::Play() { voice_->Play(); }

void AudioSource::Pause() { voice_->Pause(); }

bool AudioSource::IsPlaying() const { return voice_->IsPlaying(); }

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    voice_->SetVolume(volume);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    voice_->SetPitch(pitch);
}

}  // namespace dm
