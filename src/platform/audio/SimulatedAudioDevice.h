#pragma once
// A device that plays nothing and only keeps time: each playing voice advances by the real frame
// time × its pitch. Headless runs use it, so sound timing is exact and reproducible.
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace dm {

class SimulatedAudioDevice : public AudioDevice {
public:
    SimulatedAudioDevice();
    ~SimulatedAudioDevice() override;

    std::unique_ptr<AudioVoice> CreateVoice() override;
    bool Advance(float unscaledSeconds) override;
    bool IsAudible() const override { return false; }

    // Voices keep this alive, so a voice may outlive the device that made it.
    struct Voices;

private:
    std::shared_ptr<Voices> voices_;
};

}  // namespace dm
