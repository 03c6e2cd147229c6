// The OpenAL backend, heard through OpenAL Soft's loopback device: it mixes into memory when
// asked, faster than real time and the same every run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/OpenALAudioDevice.h"

namespace dm {
namespace {

// The device runs at the clip's own rate, which SetUp checks, so one mixed frame matches one clip
// frame and no resampling blurs the comparison.
constexpr int kRate = 44100;
constexpr float kSilence = 1e-4f;  // -80 dB


// Left channel of `frames` mixed frames; the sounds are mono, so both channels carry the same.
std::vector<float> Render(OpenALAudioDevice& device, int frames) {
    // Left and right alternate in the mix, so frame i has its left sample at 2 * i.
    std::vector<float> stereo(2 * std::size_t(frames));
    device.Render(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

// Both ends are included: first 10 and last 12 give a length of 3. A first of -1 means nothing was
// heard and gives 0.
struct Span {
    long first = -1;
    long last = -1;
    long Length() const { return first < 0 ? 0 : last - first + 1; }
};

// Measures from the first to the last sample above the threshold; quiet stretches in between count
// as part of the span.
Span Audible(const std::vector<float>& samples, float threshold) {
    Span s;
    for (long i = 0; i < long(samples.size()); ++i)
        if (std::abs(samples[std::size_t(i)]) > threshold) {
            if (s.first < 0) s.first = i;
            s.last = i;
        }
    return s;
}

// Adds up in double so that long renders lose little to rounding. The samples must not be empty,
// since their number is the divisor.
float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += double(s) * s;
    return float(std::sqrt(sum / double(samples.size())));
}

class OpenALLoopbackTest : public testing::Test {
protected:
    // A failed ASSERT here also keeps the test body from running, so the tests can use device,
    // clip and voice without checking them.
    void SetUp() override {
        std::string error;
        device = OpenALAudioDevice::OpenLoopback(kRate, error);
        ASSERT_TRUE(device) << error;
        clip = AudioClip::Decode(Assets::Root() / "sounds" / "select.wav", error);
        ASSERT_TRUE(clip) << error;
        ASSERT_EQ(clip->SampleRate(), kRate);
        voice = device->CreateVoice();
        voice->SetClip(clip.get());
    }

    // The clip's own audible span, in frames, at the threshold the mix is measured with.
    long ClipSpan(float gain) const {
        std::vector<float> samples;
        for (auto s : clip->Samples()) samples.push_back(float(s) / 32768.0f * gain);
        return Audible(samples, kSilence).Length();
    }

    // A centred mono source reaches each of two speakers at this gain.
    float PanGain() {
        auto probe = device->CreateVoice();
        probe->SetClip(clip.get());
        probe->Play();
        const std::vector<float> out = Render(*device, 2048);
        float ratio = 0.0f;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (std::abs(clip->Samples()[i]) > 1000) ratio = out[i] / (float(clip->Samples()[i]) / 32768.0f);
        return ratio;
    }

    // Members are destroyed in reverse order: first the voice, then the clip it was given as a raw
    // pointer, then the device. Keep them in this order.
    std::unique_ptr<OpenALAudioDevice> device;
    std::unique_ptr<AudioClip> clip;
    std::unique_ptr<AudioVoice> voice;
};

TEST_F(OpenALLoopbackTest, APlayedClipSoundsForItsLengthThenReportsItsEnd) {
    const std::vector<float> before = Render(*device, 4096);
    EXPECT_EQ(Audible(before, kSilence).Length(), 0) << "nothing plays before Play";
    voice->SetVolume(1.0f);
    voice->Play();
    // Half a second more than the clip, so that its end falls inside the render and the silence
    // after it is measured too.
    const int frames = int(clip->Frames()) + kRate / 2;
    const std::vector<float> out = Render(*device, frames);
    const Span span = Audible(out, kSilence);
    EXPECT_LT(span.first, 64);
    EXPECT_GT(Rms(out), 0.02f);
    EXPECT_NEAR(double(span.Length()), double(ClipSpan(PanGain())), 256.0) << "frames";
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FLOAT_EQ(voice->Position(), clip->Length()) << "a finished clip reads as its length, not a rewound 0";
    voice->Play();
    // 441 frames at 44100 Hz are 0.01 s, the position expected below.
    Render(*device, 441);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NEAR(voice->Position(), 0.01f, 0.001f) << "playing a finished clip starts it over";
}

TEST_F(OpenALLoopbackTest, VolumeScalesTheMix) {
    const int frames = int(clip->Frames());
    voice->SetVolume(1.0f);
    voice->Play();
    const float full = Rms(Render(*device, frames));
    // Setting the clip again rewinds the voice, so both renders cover the same samples and their
    // ratio depends on the volume alone.
    voice->SetClip(clip.get());
    voice->SetVolume(0.25f);
    voice->Play();
    const float quarter = Rms(Render(*device, frames));
    ASSERT_GT(full, 0.0f);
    EXPECT_NEAR(quarter / full, 0.25f, 0.01f);
}

TEST_F(OpenALLoopbackTest, PitchStretchesThePlay) {
    voice->SetPitch(2.0f);
    voice->Play();
    // At double pitch the clip needs only half of these frames, so it has ended when the render
    // returns.
    const std::vector<float> fast = Render(*device, int(clip->Frames()));
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FLOAT_EQ(voice->Position(), clip->Length());
    voice->SetClip(clip.get());
    voice->SetPitch(0.5f);
    voice->Play();
    // At half pitch the clip lasts twice its length; three lengths leave room to see it end.
    const std::vector<float> slow = Render(*device, int(clip->Frames()) * 3);
    const double normal = double(clip->Frames());
    EXPECT_NEAR(Audible(fast, kSilence).Length() / normal, 0.5, 0.05);
    EXPECT_NEAR(Audible(slow, kSilence).Length() / normal, 2.0, 0.1);
}

TEST_F(OpenALLoopbackTest, PauseAndResumeKeepTheOffset) {
    const int step = kRate / 10;
    // Reference: the clip played straight through.
    voice->Play();
    const std::vector<float> straight = Render(*device, 3 * step);

    voice->SetClip(clip.get());
    voice->Play();
    Render(*device, step);
    voice->Pause();
    EXPECT_NEAR(voice->Position(), 0.1f, 0.002f);
    EXPECT_FALSE(voice->IsPlaying());
    const std::vector<float> paused = Render(*device, step);
    EXPECT_EQ(Audible(paused, kSilence).Length(), 0) << "a paused voice is silent";
    EXPECT_NEAR(voice->Position(), 0.1f, 0.002f);
    voice->Play();
    // These frames belong to the second tenth of a second of the clip, because the paused render
    // must not have used any up.
    const std::vector<float> resumed = Render(*device, step);
    EXPECT_NEAR(voice->Position(), 0.2f, 0.002f);
    float worst = 0.0f;
    // Frame i after resuming is frame step + i of the straight play. The first 64 frames are left
    // out, so the moment of resuming itself is not compared.
    for (int i = 64; i < step; ++i) worst = std::max(worst, std::abs(resumed[i] - straight[std::size_t(step + i)]));
    EXPECT_LT(worst, 1e-3f) << "resuming continues the clip where it was paused";
}

TEST_F(OpenALLoopbackTest, APositionSetWhileStoppedIsWhereThePlayStarts) {
    // The clip has to be longer than 0.4 s, or the position after the render would stop at its
    // end.
    voice->SetPosition(0.3f);
    EXPECT_FLOAT_EQ(voice->Position(), 0.3f);
    voice->Play();
    Render(*device, kRate / 10);
    EXPECT_NEAR(voice->Position(), 0.4f, 0.002f);
    // A position past the end is held to the clip's length and ends the play, though the voice was
    // still sounding.
    voice->SetPosition(clip->Length() + 1.0f);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FLOAT_EQ(voice->Position(), clip->Length());
}

}  // namespace
}  // namespace dm
