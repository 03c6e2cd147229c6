/*
 * Keeps playback time without making sound. Each voice adds itself to a list it shares with the
 * device and removes itself when destroyed; the device's Advance walks that list and moves each
 * playing voice forward. Time moves nowhere else, so between two Advance calls a position changes
 * only through SetPosition, SetClip or a Play that restarts a finished clip.
 */
#include "platform/audio/SimulatedAudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace dm {

class SimulatedVoice;

struct SimulatedAudioDevice::Voices {
    // Plain pointers that own nothing; a voice's destructor takes its own out.
    std::vector<SimulatedVoice*> live;
};

class SimulatedVoice : public AudioVoice {
public:
    explicit SimulatedVoice(std::shared_ptr<SimulatedAudioDevice::Voices> voices) : voices_(std::move(voices)) {
        voices_->live.push_back(this);
    }
    ~SimulatedVoice() override { std::erase(voices_->live, this); }

    void SetClip(const AudioClip* clip) override {
        clip_ = clip;
        playing_ = false;
        position_ = 0.0;
    }
    const AudioClip* Clip() const override { return clip_; }
    // Without a clip the length is 0, so any position clamps to 0.
    void SetPosition(float seconds) override { position_ = std::clamp(double(seconds), 0.0, Length()); }
    float Position() const override { return float(position_); }
    void Play() override {
        if (!clip_) return;
        if (position_ >= Length()) position_ = 0.0;
        playing_ = true;
    }
    void Pause() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    void SetVolume(float) override {}
    void SetPitch(float pitch) override { pitch_ = std::max(pitch, 0.0f); }

    void Advance(float seconds) {
        if (!playing_) return;
        // At pitch 2 a step of 0.5 s moves 1 s through the clip; at pitch 0 the voice stays
        // playing but stands still.
        position_ += double(seconds) * pitch_;
        if (position_ >= Length()) {
            // Overshoot is cut off, so a finished voice reads exactly the clip's length, which is
            // what Play tests to restart from 0.
            position_ = Length();
            playing_ = false;
        }
    }

private:
    std::shared_ptr<SimulatedAudioDevice::Voices> voices_;
    // Asked of the clip only when needed, so a clip set on a source but never played is never
    // decoded. In double so a clip that lasts a whole number of frames ends on that frame.
    double Length() const { return clip_ ? double(clip_->Length()) : 0.0; }

    const AudioClip* clip_ = nullptr;
    double position_ = 0.0;
    float pitch_ = 1.0f;
    bool playing_ = false;
};

SimulatedAudioDevice::SimulatedAudioDevice() : voices_(std::make_shared<Voices>()) {}

SimulatedAudioDevice::~SimulatedAudioDevice() = default;

std::unique_ptr<AudioVoice> SimulatedAudioDevice::CreateVoice() { return std::make_unique<SimulatedVoice>(voices_); }

void SimulatedAudioDevice::Advance(float unscaledSeconds) {
    for (SimulatedVoice* v : voices_->live) v->Advance(unscaledSeconds);
}

}  // namespace dm
