#include "platform/audio/SimulatedAudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace dm {

class SimulatedVoice;

// Only the voices that play: a frame costs nothing for the silent ones.
struct SimulatedAudioDevice::Voices {
    std::vector<SimulatedVoice*> playing;
};

class SimulatedVoice : public AudioVoice {
public:
    explicit SimulatedVoice(std::shared_ptr<SimulatedAudioDevice::Voices> voices) : voices_(std::move(voices)) {}
    ~SimulatedVoice() override { SetPlaying(false); }

    void SetClip(const AudioClip* clip) override {
        clip_ = clip;
        SetPlaying(false);
        position_ = 0.0;
    }
    const AudioClip* Clip() const override { return clip_; }
    void SetPosition(float seconds) override { position_ = std::clamp(double(seconds), 0.0, Length()); }
    float Position() const override { return float(position_); }
    void Play() override {
        if (!clip_) return;
        if (position_ >= Length()) position_ = 0.0;
        SetPlaying(true);
    }
    void Pause() override { SetPlaying(false); }
    bool IsPlaying() const override { return playing_; }
    void SetVolume(float) override {}
    void SetPitch(float pitch) override { pitch_ = std::max(pitch, 0.0f); }

    // Whether the clip played to its end in this step (the voice then stops, and the device
    // drops it from its playing list).
    bool Advance(float seconds) {
        position_ += double(seconds) * pitch_;
        if (position_ < Length()) return false;
        position_ = Length();
        playing_ = false;
        return true;
    }

private:
    void SetPlaying(bool playing) {
        if (playing == playing_) return;
        playing_ = playing;
        if (playing) voices_->playing.push_back(this);
        else std::erase(voices_->playing, this);
    }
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

bool SimulatedAudioDevice::Advance(float unscaledSeconds) {
    auto& playing = voices_->playing;
    const std::size_t before = playing.size();
    // The voices are independent: the order they advance in does not matter.
    std::erase_if(playing, [unscaledSeconds](SimulatedVoice* v) { return v->Advance(unscaledSeconds); });
    return playing.size() != before;
}

}  // namespace dm
