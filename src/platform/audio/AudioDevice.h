#pragma once
// The audio backend the engine selected: OpenAL in the windowed game, a simulated device in
// headless runs (and in the windowed game when no sound device opens).
#include <memory>

namespace dm {

class AudioVoice;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // Called by the engine once per frame with the real (unscaled) seconds since the last one.
    // Whether a voice played to the end of its clip in this step: the engine then runs the
    // frame, as what waits for a sound's end may go on (a device that plays for real may say
    // no: only runs that draw nothing skip frames, and they keep time with a simulated one).
    virtual bool Advance(float unscaledSeconds) = 0;
    // False when the device only keeps time and makes no sound.
    virtual bool IsAudible() const = 0;

    // The device audio sources use; a simulated one until the engine sets another.
    static AudioDevice& Current();
    // Null puts back a simulated device.
    static void SetCurrent(std::unique_ptr<AudioDevice> device);
    // For the windowed game: makes the sound output current. Without one, writes one warning
    // and keeps the simulated device, so the game goes on silent with the same timing.
    static void OpenOutput();
};

}  // namespace dm
