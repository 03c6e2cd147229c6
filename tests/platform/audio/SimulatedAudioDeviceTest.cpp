/*
 * Drives voices of a SimulatedAudioDevice by hand: no time passes except through Advance, which
 * moves the playing voices and returns whether a clip ended in that step. Positions can therefore
 * be worked out exactly from step and pitch.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/SimulatedAudioDevice.h"

namespace dm {
namespace {

// 1000 frames at 1000 Hz, so a position is also the fraction of the clip played.
AudioClip OneSecond() { return AudioClip(PcmData{1, 1000, std::vector<std::int16_t>(1000, 100)}); }

class SimulatedVoiceTest : public testing::Test {
protected:
    SimulatedAudioDevice device;
    AudioClip clip = OneSecond();
    // Must stay below device, which has to exist before it can create the voice.
    std::unique_ptr<AudioVoice> voice = device.CreateVoice();
};

// The step a clip ends in says so, and only that one: what waits for a sound's end learns it
// from there, not by asking every frame.
TEST_F(SimulatedVoiceTest, AdvancesByRealTimeTimesPitchAndStopsAtTheEnd) {
    voice->SetClip(&clip);
    voice->SetPitch(1.5f);
    voice->Play();
    EXPECT_FALSE(device.Advance(0.25f));
    EXPECT_FLOAT_EQ(voice->Position(), 0.375f);
    // 0.375 + 0.5 * 1.5 would be 1.125, so the position stops at the clip's length.
    EXPECT_TRUE(device.Advance(0.5f)) << "the clip ended in this step";
    EXPECT_FLOAT_EQ(voice->Position(), 1.0f);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(device.Advance(0.5f));
    EXPECT_FLOAT_EQ(voice->Position(), 1.0f) << "the end reads as the clip's length, not 0";

    auto other = device.CreateVoice();
    other->SetClip(&clip);
    other->Play();
    voice->Play();
    other->Pause();
    other.reset();
    // The first voice started over from 0 and is at 0.75 after this step; the next one takes it
    // past the end.
    EXPECT_FALSE(device.Advance(0.5f)) << "a paused or destroyed voice ends nothing";
    EXPECT_TRUE(device.Advance(0.5f));
}

TEST_F(SimulatedVoiceTest, PauseKeepsThePositionAndPlayResumesFromIt) {
    voice->SetClip(&clip);
    voice->Play();
    device.Advance(0.3f);
    voice->Pause();
    device.Advance(0.4f);
    EXPECT_FLOAT_EQ(voice->Position(), 0.3f);
    voice->Play();
    device.Advance(0.1f);
    EXPECT_FLOAT_EQ(voice->Position(), 0.4f);
}

TEST_F(SimulatedVoiceTest, PlayAfterTheEndStartsOverAndSetClipRewinds) {
    voice->SetClip(&clip);
    voice->Play();
    device.Advance(2.0f);
    voice->Play();
    EXPECT_FLOAT_EQ(voice->Position(), 0.0f);
    device.Advance(0.2f);
    voice->SetClip(&clip);
    EXPECT_FLOAT_EQ(voice->Position(), 0.0f);
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(SimulatedVoiceTest, WithoutAClipNothingPlays) {
    voice->Play();
    device.Advance(1.0f);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FLOAT_EQ(voice->Position(), 0.0f);
    voice->SetClip(&clip);
    // Positions outside the clip are pulled to its nearer end: 5 becomes 1, and -1 becomes 0.
    voice->SetPosition(5.0f);
    EXPECT_FLOAT_EQ(voice->Position(), 1.0f);
    voice->SetPosition(-1.0f);
    EXPECT_FLOAT_EQ(voice->Position(), 0.0f);
}

TEST(SimulatedAudioDevice, AVoiceMayOutliveItsDevice) {
    AudioClip clip = OneSecond();
    std::unique_ptr<AudioVoice> voice;
    {
        SimulatedAudioDevice device;
        voice = device.CreateVoice();
        voice->SetClip(&clip);
        voice->Play();
    }
    // The voice keeps its own state and must not reach for the device, which is gone by now.
    EXPECT_TRUE(voice->IsPlaying());
}

}  // namespace
}  // namespace dm
