/*
 * Keeps the process's one current audio device, a simulated one until another is set, and tries to
 * replace it with OpenAL output on request.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/base/Log.h"
#include "platform/audio/OpenALAudioDevice.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/scene/NodeCopy.h"

namespace dm {
namespace {

std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<SimulatedAudioDevice>();
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() { return *Slot(); }

void AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) {
    // Kept copies of scenes hold voices of the device that goes.
    ForgetKeptCopies();
    // Destroys the old device, so the copies must be gone first. The slot never becomes null,
    // which Current relies on.
    Slot() = device ? std::move(device) : std::make_unique<SimulatedAudioDevice>();
}

void AudioDevice::OpenOutput() {
    std::string error;
    auto device = OpenALAudioDevice::Open(error);
    if (!device) {
        Log::Warning("Audio disabled: " + error + "; the game goes on without sound");
        return;
    }
    SetCurrent(std::move(device));
}

}  // namespace dm
