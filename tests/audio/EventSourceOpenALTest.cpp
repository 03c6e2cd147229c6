// An event played through the real OpenAL backend, mixed by the loopback device one frame's worth
// of samples per tick: it is heard, for about its clip's length, and ends when the clip does.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "audio/AudioManager.h"
#include "audio/EventSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "platform/audio/OpenALAudioDevice.h"

namespace dm::test {
namespace {

constexpr int kRate = 44100;
// 44100 / 60 is exactly 735, so the mixed sound and the game clock do not drift apart.
constexpr int kFramesPerTick = kRate / 60;

class EventSourceOpenALTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        auto device = OpenALAudioDevice::OpenLoopback(kRate, error);
        ASSERT_TRUE(device) << error;
        // Ownership moves to AudioDevice on the next line; this plain pointer is kept for
        // rendering and is valid until TearDown replaces the device.
        loopback = device.get();
        AudioDevice::SetCurrent(std::move(device));
        manager = World::Get().CreateNode("Audio")->AddComponent<AudioManager>();
    }
    void TearDown() override {
        // The engine is torn down first, while the device is still current, and only then is the
        // device dropped.
        EngineTest::TearDown();
        AudioDevice::SetCurrent(nullptr);
    }
    // One frame of the game, then its share of mixed sound; returns how many samples were heard
    // and keeps where the first and the last were.
    int TickAndListen(double& energy) {
        Tick();
        // Samples are interleaved, two floats per frame; only the left one is measured below.
        std::vector<float> stereo(2 * kFramesPerTick);
        loopback->Render(stereo.data(), kFramesPerTick);
        int heard = 0;
        for (int i = 0; i < kFramesPerTick; ++i, ++rendered) {
            if (std::abs(stereo[2 * i]) > 1e-4f) {
                ++heard;
                if (firstHeard < 0) firstHeard = rendered;
                lastHeard = rendered;
            }
            energy += double(stereo[2 * i]) * stereo[2 * i];
        }
        return heard;
    }

    OpenALAudioDevice* loopback = nullptr;
    AudioManager* manager = nullptr;
    // Positions are counted in sample frames across all calls, and -1 means nothing has been heard
    // yet.
    long rendered = 0, firstHeard = -1, lastHeard = -1;
};

TEST_F(EventSourceOpenALTest, SelectIsHeardForItsLengthAndEndsWithIt) {
    Handle<EventSource> source(manager->PlayEvent("select"));
    ASSERT_TRUE(source);
    const float length = source->Source()->Clip()->Length();
    const float pitch = source->Source()->Pitch();
    int ticks = 0;
    double energy = 0;
    // The cap of 600 ticks, ten seconds, turns a source that never ends into a failure instead of
    // a hang.
    while (source && ticks < 600) {
        TickAndListen(energy);
        ++ticks;
    }
    ASSERT_FALSE(source) << "the end of the clip ended the event";
    // Pitch changes the playing time: a 1.2 s clip at pitch 1.2 would last 1 s.
    const float expected = length / pitch;
    EXPECT_NEAR(ticks / 60.0f, expected, 2.5f / 60.0f) << "ended within a couple of frames of the clip's end";
    EXPECT_NEAR((lastHeard - firstHeard) / float(kRate), expected, 0.03f * expected) << "heard for about its length";
    // The root mean square of the left channel over the whole run, so a few stray samples are not
    // enough to pass.
    EXPECT_GT(std::sqrt(energy / (ticks * kFramesPerTick)), 0.01) << "not silent";
    double after = 0;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TickAndListen(after), 0) << "silent once over";
}

TEST_F(EventSourceOpenALTest, PausingALayerSilencesItUntilResumed) {
    Handle<EventSource> music(manager->PlayEvent("menuMusic", AudioLayers::gameMusic));
    double energy = 0;
    for (int i = 0; i < 30; ++i) TickAndListen(energy);
    const float position = music->Source()->Position();
    // The margin of 0.02 s is a little more than one tick.
    EXPECT_NEAR(position, 0.5f, 0.02f);
    manager->PauseLayer(AudioLayers::gameMusic);
    int heard = 0;
    for (int i = 0; i < 30; ++i) heard += TickAndListen(energy);
    EXPECT_EQ(heard, 0);
    EXPECT_FLOAT_EQ(music->Source()->Position(), position);
    manager->ResumeLayer(AudioLayers::gameMusic);
    heard = 0;
    for (int i = 0; i < 30; ++i) heard += TickAndListen(energy);
    // The 30 ticks hold 22050 sample frames and more than 14700 must be audible, which leaves room
    // for quiet moments in the music.
    EXPECT_GT(heard, 20 * kFramesPerTick);
    EXPECT_NEAR(music->Source()->Position(), position + 0.5f, 0.02f);
}

}  // namespace
}  // namespace dm::test
