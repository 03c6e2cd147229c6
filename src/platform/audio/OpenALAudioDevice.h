#pragma once
// Plays sound through OpenAL Soft. Each voice is one OpenAL source; each clip is uploaded once
// into a buffer that lives as long as the device.
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace dm {

class OpenALAudioDevice : public AudioDevice {
public:
    // The default output device, or null with the reason in `error` when none opens.
    static std::unique_ptr<OpenALAudioDevice> Open(std::string& error);
    // A device that mixes only when asked, into memory: interleaved stereo floats at
    // `sampleRate`, faster than real time and the same every run.
    static std::unique_ptr<OpenALAudioDevice> OpenLoopback(int sampleRate, std::string& error);
    ~OpenALAudioDevice() override;

    std::unique_ptr<AudioVoice> CreateVoice() override;
    bool Advance(float) override { return false; }
    bool IsAudible() const override { return true; }

    // Loopback devices only: mixes the next `frames` frames into `out` (2 × frames floats).
    void Render(float* out, int frames);

    // Shared with the voices, so the OpenAL context closes only after the last voice is gone.
    struct Context;

private:
    explicit OpenALAudioDevice(std::shared_ptr<Context> context);

    std::shared_ptr<Context> context_;
};

}  // namespace dm
