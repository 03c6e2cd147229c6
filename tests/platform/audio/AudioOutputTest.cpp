#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/audio/AudioDevice.h"

namespace dm {
namespace {

// OpenAL Soft reads its driver list once, at its first use in the process: naming a driver that
// does not exist makes sure no device opens, whatever the machine has.
TEST(AudioOutput, WithoutADeviceTheGameGoesOnSilentAfterOneWarning) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    LogCapture log;
    AudioDevice::OpenOutput();
    if (AudioDevice::Current().IsAudible()) {
        AudioDevice::SetCurrent(nullptr);
        GTEST_SKIP() << "OpenAL was already in use in this process and opened a sound card";
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Audio disabled: no audio output device could be opened; the game goes on without sound");
}

}  // namespace
}  // namespace dm
