/*
 * Plays audio events through AudioManager and checks the resulting EventSource frame by frame: its
 * volume, position, state, layer and the moment it disappears. Each test writes its clips and
 * events first and creates the manager afterwards, because the events are looked up when the
 * manager is created. A frame lasts 1/60 s, so expected values follow from counting ticks. Sources
 * are held in handles, which turn false once the source is destroyed, where a raw pointer would
 * dangle.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioVoice.h"
#include "platform/base/Random.h"

namespace dm::test {
namespace {

using State = EventSource::EventPlayState;

TEST_F(AudioTest, APlayGetsItsOwnNodeInItsLayerAndLeavesWhenTheClipEnds) {
    Clip("half", 0.5);
    Plain("blip", "half");
    AudioManager* manager = Manager();
    Handle<EventSource> source(manager->PlayEvent("blip"));
    ASSERT_TRUE(source);
    SceneNode* node = source->Node();
    EXPECT_EQ(node->Name(), "AudioSourceEvent");
    EXPECT_EQ(node->Parent(), nullptr);
    EXPECT_NE(node->GetComponent<AudioSource>(), nullptr);
    ASSERT_NE(Layer(manager, AudioLayers::gameSound), nullptr);
    EXPECT_EQ(Layer(manager, AudioLayers::gameSound)->size(), 1u);
    EXPECT_EQ(source->State(), State::playing);
    EXPECT_FLOAT_EQ(Volume(source), 0.5f) << "no offsets: half volume";
    EXPECT_FLOAT_EQ(source->Source()->Pitch(), 1.0f);

    Tick(29);  // 29/60 s of the 0.5 s clip
    ASSERT_TRUE(source);
    // Of the clip's 30 frames 29 have played, which leaves one frame: 0.5 / 30 = 1/60 s.
    EXPECT_NEAR(source->Pourcentage(), 29.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(source->RemainingTime(), 0.5f / 30.0f, 1e-4f);
    Tick();
    EXPECT_FALSE(source) << "over on the frame the clip ends, destroyed at its end";
    EXPECT_TRUE(Layer(manager, AudioLayers::gameSound)->empty()) << "the layer's list stays, empty";
    EXPECT_EQ(World::Get().FindNode("AudioSourceEvent"), nullptr);
}

TEST_F(AudioTest, AKeySharedByTwoEventsPlaysTheFirstInFileOrder) {
    Clip("one", 0.5);
    Clip("two", 0.7);
    Event("a_first", R"({"type": "Audio2D", "m_eventKey": "shared", "m_clip": "sounds/one.wav"})");
    Event("b_second", R"({"type": "Audio3D", "m_eventKey": "shared", "m_clip": "sounds/two.wav"})");
    // The two events differ in clip, so the clip path tells which one was chosen. The raw pointer
    // is fine here because no frame runs after the play.
    EventSource* source = Manager()->PlayEvent("shared", AudioLayers::gameMusic);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Source()->Clip()->AssetPath(), "sounds/one.wav");
}

TEST_F(AudioTest, KeysAreMatchedExactly) {
    Clip("half", 0.5);
    Plain("Select", "half");
    AudioManager* manager = Manager();
    // Clears what creation may have logged, since the warnings below are compared as a complete
    // list.
    log_.Clear();
    for (const char* key : {"select", "Select ", ""}) EXPECT_EQ(manager->PlayEvent(key), nullptr) << key;
    EXPECT_EQ(log_.Texts(LogLevel::Warning),
              (std::vector<std::string>{"select audio event not found", "Select  audio event not found",
                                        " audio event not found"}));
    EXPECT_TRUE(manager->ActiveSources().empty()) << "no layer list for a play that never happened";
    Tick();
    EXPECT_EQ(World::Get().FindNode("AudioSourceEvent"), nullptr) << "no node either";
}

TEST_F(AudioTest, WithoutEventsTheManagerWarnsOnceAtCreationAndOnEveryPlay) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "empty folder" : "no folder");
        // The folder is removed in both rounds and created again only in the first, so "empty
        // folder" really has nothing in it.
        std::filesystem::remove_all(assets.Root() / "resources/AudioEvents");
        if (folder) std::filesystem::create_directories(assets.Root() / "resources/AudioEvents");
        Engine::Get().Reset();
        log_.Clear();
        AudioManager* manager = Manager();
        // Comparing the whole list proves there is exactly one warning, not merely at least one.
        EXPECT_EQ(log_.Texts(LogLevel::Warning), std::vector<std::string>{"Fail to load AudioEvents on resources"});
        EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
        EXPECT_EQ(manager->PlayEvent("fight"), nullptr);
        EXPECT_TRUE(log_.Has("fight audio event not found"));
    }
}

TEST_F(AudioTest, ASourceSwitchedOffAndOnCarriesOnAndAFadeOutEndsIt) {
    Clip("long", 3.0);
    Plain("music", "long", R"("m_loopCount": -1)");
    AudioManager* manager = Manager();
    Handle<EventSource> source(manager->PlayEvent("music"));
    Tick(30);
    source->Node()->SetActive(false);
    Tick(30);
    source->Node()->SetActive(true);
    Tick(30);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->State(), State::playing);
    // 30 frames before the switch-off and 30 after it make 60 / 60 = 1.0 s. Had the 30 inactive
    // frames counted, the position would be 1.5.
    EXPECT_NEAR(Position(source), 1.0f, 0.05f) << "it carried on from where it was";
    source->StopWithFadeOut(0.5f);
    // The fade takes 30 frames, so 40 leave some slack. The event loops without end, so running
    // out of passes cannot be what ends it.
    Tick(40);
    EXPECT_FALSE(source) << "the fade-out ended it";
    manager->RemoveSource(nullptr);  // nothing to remove, nothing to crash on
}

TEST_F(AudioTest, AnEventWithoutAClipEndsInsideThePlayAndItsNodeGoes) {
    Event("silent", R"({"type": "Audio2D", "m_eventKey": "silent"})");
    Event("empty", R"({"type": "AudioRandomGroup", "m_eventKey": "empty"})");
    AudioManager* manager = Manager();
    log_.Clear();
    // PlayEvent still returns a source for both events although there is nothing to hear. The
    // source is already over but remains readable until the next tick destroys it, which is why
    // the state can be checked here.
    for (const char* key : {"silent", "empty"}) {
        Handle<EventSource> source(manager->PlayEvent(key));
        ASSERT_TRUE(source);
        EXPECT_EQ(source->State(), State::over);
        EXPECT_TRUE(source->Node()->IsPendingDestroy());
        EXPECT_TRUE(Layer(manager, AudioLayers::gameSound)->empty()) << "it left its layer within the play";
        Tick();
        EXPECT_FALSE(source);
    }
    // The single warning belongs to the group with no entries; the plain event without a clip logs
    // none.
    EXPECT_EQ(log_.Texts(LogLevel::Warning), std::vector<std::string>{"Null AudioEvent in empty"});
}

TEST_F(AudioTest, LoopTimeTwoPlaysThreePassesWithNewOffsetsEach) {
    Clip("half", 0.5);
    Plain("loop", "half", R"("m_loopCount": 2, "m_aleaVolumeMore": 30, "m_aleaVolumeLess": 30)");
    AudioManager* manager = Manager();
    // A fixed seed repeats the same random offsets on every run, so the comparisons of pass
    // volumes below cannot fail by chance.
    Random::Seed(3);
    Handle<EventSource> source(manager->PlayEvent("loop"));
    std::vector<float> passVolumes = {Volume(source)};
    float last = Position(source);
    // A loop count of 2 means two repeats after the first pass: 3 x 30 = 90 frames. The loop stops
    // at frame 89, the last on which the source must still exist.
    for (int frame = 1; frame < 90; ++frame) {
        Tick();
        ASSERT_TRUE(source) << "frame " << frame;
        // Position only falls when a new pass begins, so that is when the pass's volume is
        // sampled.
        if (Position(source) < last) passVolumes.push_back(Volume(source));
        last = Position(source);
    }
    ASSERT_EQ(passVolumes.size(), 3u) << "three passes of 30 frames";
    EXPECT_NE(passVolumes[0], passVolumes[1]);
    EXPECT_NE(passVolumes[1], passVolumes[2]);
    Tick();
    EXPECT_FALSE(source) << "gone after the third pass";
    EXPECT_TRUE(Layer(manager, AudioLayers::gameSound)->empty());
}

// A device that takes no clip, as a browser does with a sample rate it refuses: a voice that
// plays is at once at its clip's end.
class RefusingDevice : public AudioDevice {
    class Voice : public AudioVoice {
    public:
        // Setting a clip clears played_, so the position returns to 0 until the next Play.
        void SetClip(const AudioClip* clip) override {
            clip_ = clip;
            played_ = false;
        }
        const AudioClip* Clip() const override { return clip_; }
        void SetPosition(float) override {}
        // With the 3-second clip this jumps from 0 to 3.0 as soon as Play is called. Together with
        // IsPlaying being false, it looks like a clip that has just run out.
        float Position() const override { return played_ && clip_ ? clip_->Length() : 0.0f; }
        void Play() override { played_ = true; }
        void Pause() override {}
        bool IsPlaying() const override { return false; }
        void SetVolume(float) override {}
        void SetPitch(float) override {}

    private:
        const AudioClip* clip_ = nullptr;
        bool played_ = false;
    };

public:
    std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<Voice>(); }
    bool Advance(float) override { return false; }
    bool IsAudible() const override { return false; }
};

TEST_F(AudioTest, AnEndlessLoopOfAClipTheDeviceRefusedStartsAPassAFrameAndEndsOnAStop) {
    Clip("long", 3.0);
    Plain("music", "long", R"("m_loopCount": -1)");
    // The device is replaced before anything plays, so that the source's voice is a refusing one.
    AudioDevice::SetCurrent(std::make_unique<RefusingDevice>());
    AudioManager* manager = Manager();
    Handle<EventSource> source(manager->PlayEvent("music", AudioLayers::gameMusic));
    ASSERT_TRUE(source) << "the play came back instead of starting pass after pass inside itself";
    Tick(5);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->State(), State::playing);
    // 0.1 s is 6 frames, well within the 10 ticks. The loop count of -1 never runs out, so only
    // the stop can end the source.
    source->StopWithFadeOut(0.1f);
    Tick(10);
    EXPECT_FALSE(source);
    AudioDevice::SetCurrent(nullptr);
}

TEST_F(AudioTest, AnEndlessLoopStopsWithARealTimeFadeEvenWithTheGameClockStopped) {
    Clip("long", 3.0);
    Plain("music", "long", R"("m_loopCount": -1)");
    AudioManager* manager = Manager();
    Handle<EventSource> source(manager->PlayEvent("music", AudioLayers::gameMusic));
    Tick(600);  // ten seconds: several passes
    ASSERT_TRUE(source);
    EXPECT_EQ(source->State(), State::playing);

    // Game time stands still from here, so the fade can only advance on real time.
    Time::SetTimeScale(0.0f);
    source->StopWithFadeOut(1.0f);
    // The fade is linear from 0.5: frame 30 gives 0.25 and frame 59 about 0.008. Frame 60 would
    // reach 0 and end the source, so the loop stops one short.
    for (int frame = 1; frame <= 59; ++frame) {
        Tick();
        ASSERT_TRUE(source);
        EXPECT_NEAR(Volume(source), 0.5f * (1.0f - frame / 60.0f), 1e-4f) << "frame " << frame;
    }
    Tick(3);
    EXPECT_FALSE(source) << "over once the fade reaches 0, with passes still to come";
    EXPECT_TRUE(Layer(manager, AudioLayers::gameMusic)->empty());
}

// Makes three calls that must have no effect: a length of zero, a negative length, and a valid
// length while paused. The 60 ticks after resuming are twice the 0.5 s fade, so a fade that had
// been remembered would have ended the source by then.
TEST_F(AudioTest, AStopFadeIsIgnoredWhenNotPlayingOrWithoutLength) {
    Clip("long", 3.0);
    Plain("music", "long");
    Handle<EventSource> source(Manager()->PlayEvent("music"));
    source->StopWithFadeOut(0.0f);
    source->StopWithFadeOut(-1.0f);
    source->Pause();
    source->StopWithFadeOut(0.5f);
    source->Resume();
    Tick(60);
    ASSERT_TRUE(source);
    EXPECT_FLOAT_EQ(Volume(source), 0.5f);
}

// One row of the fade table: `fades` is a JSON fragment added to the event, `frames` the ticks to
// run before measuring, and `factor` the expected volume as a share of the unfaded 0.5.
struct FadeCase {
    std::string name;
    double clipSeconds;
    std::string fades;
    int frames;
    float factor;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the struct's raw bytes.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeFactor : public AudioTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(FadeFactor, ShapesTheVolumeByPosition) {
    const FadeCase& c = GetParam();
    Clip("clip", c.clipSeconds);
    Plain("faded", "clip", c.fades);
    Handle<EventSource> source(Manager()->PlayEvent("faded"));
    Tick(c.frames);
    ASSERT_TRUE(source);
    // Dividing by the plain volume of 0.5 leaves the fade factor alone.
    EXPECT_NEAR(Volume(source) / 0.5f, c.factor, 1e-4f);
}

// Factors follow from position over fade length. HalfwayIn is 15 / 60 = 0.25 s into a 0.5 s fade,
// so 0.5; HalfwayOut has 0.25 s left of 0.5. Overlapping fades multiply, 0.5 x 0.5 = 0.25. All
// cases stay below 60 frames, as the one-second clip ends there. The last argument supplies the
// test names, which must be unique and valid in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Fades, FadeFactor,
    testing::Values(FadeCase{"NoFades", 1.0, R"("m_fadeIn": 0, "m_fadeOut": 0)", 1, 1.0f},
                    FadeCase{"NoFadesNearTheEnd", 1.0, R"("m_fadeIn": 0, "m_fadeOut": 0)", 59, 1.0f},
                    FadeCase{"HalfwayIn", 1.0, R"("m_fadeIn": 0.5)", 15, 0.5f},
                    FadeCase{"PastTheFadeIn", 1.0, R"("m_fadeIn": 0.5)", 40, 1.0f},
                    FadeCase{"HalfwayOut", 1.0, R"("m_fadeOut": 0.5)", 45, 0.5f},
                    FadeCase{"BeforeTheFadeOut", 1.0, R"("m_fadeOut": 0.5)", 20, 1.0f},
                    FadeCase{"OverlappingFadesMultiply", 1.0, R"("m_fadeIn": 1, "m_fadeOut": 1)", 30, 0.25f},
                    FadeCase{"FadeInLongerThanTheClip", 1.0, R"("m_fadeIn": 2)", 59, 59.0f / 120.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioTest, AFadeInLongerThanTheClipNeverReachesFullVolume) {
    Clip("one", 1.0);
    Plain("swell", "one", R"("m_fadeIn": 2)");
    Handle<EventSource> source(Manager()->PlayEvent("swell"));
    float highest = 0;
    // The volume is read before each tick, while the source is known to exist. The last reading is
    // at frame 59, where the factor is 59 / 120, about 0.492, hence the bounds of 0.49 and 0.5.
    while (source) {
        highest = std::max(highest, Volume(source) / 0.5f);
        Tick();
    }
    EXPECT_GT(highest, 0.49f);
    EXPECT_LE(highest, 0.5f);
}

TEST_F(AudioTest, VolumeAndPitchFollowTheAdjustments) {
    Clip("clip", 1.2);
    Plain("bright", "clip", R"("m_volumeAdjst": 20, "m_pitchAdjst": 20)");
    Handle<EventSource> source(Manager()->PlayEvent("bright"));
    // The adjustments act as hundredths added to the base: 0.5 + 0.2 = 0.7 for volume and 1.0 +
    // 0.2 = 1.2 for pitch.
    EXPECT_FLOAT_EQ(Volume(source), 0.7f);
    EXPECT_FLOAT_EQ(source->Source()->Pitch(), 1.2f);
    Tick(30);
    EXPECT_NEAR(Position(source), 0.6f, 1e-5f) << "the clip runs 1.2 times faster";
    // At 1.2 times the speed the 1.2-second clip lasts 60 frames: 30 + 29 leave it alive and one
    // more ends it.
    Tick(29);
    EXPECT_TRUE(source);
    Tick();
    EXPECT_FALSE(source);
}

TEST_F(AudioTest, PauseAndResumeContinueFromThePausedPosition) {
    Clip("one", 1.0);
    Plain("voice", "one");
    Handle<EventSource> source(Manager()->PlayEvent("voice"));
    Tick(18);
    source->Pause();
    EXPECT_EQ(source->State(), State::onPause);
    source->Pause();
    EXPECT_EQ(source->State(), State::onPause) << "pausing again changes nothing";
    // 120 frames are twice the clip's length, so a pause that let time run would have ended the
    // source. The position stays at 18 / 60 = 0.3.
    Tick(120);
    ASSERT_TRUE(source) << "a paused source waits";
    EXPECT_NEAR(Position(source), 0.3f, 1e-5f);
    EXPECT_FALSE(source->Source()->IsPlaying());

    source->Resume();
    EXPECT_EQ(source->State(), State::playing);
    Tick(6);
    EXPECT_NEAR(Position(source), 0.4f, 1e-5f);
    source->Resume();
    EXPECT_NEAR(Position(source), 0.4f, 1e-5f) << "resuming a playing source changes nothing";
    // 18 + 6 + 35 = 59 frames played, not counting the pause; the next tick completes the 60.
    Tick(35);
    EXPECT_TRUE(source);
    Tick();
    EXPECT_FALSE(source) << "the pass ends after a second of playing in all";
}

TEST_F(AudioTest, LayersFadePauseAndResumeTogether) {
    Clip("long", 3.0);
    Plain("tune", "long", R"("m_loopCount": -1)");
    Plain("blip", "long");
    AudioManager* manager = Manager();
    // Two sources of one key share the music layer, which shows that layer calls reach every
    // source in it and not just the first. The blip goes to the default layer as the control.
    Handle<EventSource> a(manager->PlayEvent("tune", AudioLayers::gameMusic));
    Handle<EventSource> b(manager->PlayEvent("tune", AudioLayers::gameMusic));
    Handle<EventSource> sound(manager->PlayEvent("blip"));
    Tick(10);

    manager->PauseLayer(AudioLayers::gameMusic);
    manager->PauseLayer(AudioLayers::pauseMusic);  // never used: nothing happens
    EXPECT_EQ(a->State(), State::onPause);
    EXPECT_EQ(b->State(), State::onPause);
    EXPECT_EQ(sound->State(), State::playing);
    Tick(10);
    manager->ResumeLayer(AudioLayers::gameMusic);
    EXPECT_EQ(a->State(), State::playing);
    // Still 10 / 60, since the ten paused frames did not count and no frame has run since the
    // resume.
    EXPECT_NEAR(Position(a), 10 / 60.0f, 1e-5f);

    manager->FadeOutLayer(AudioLayers::gameMusic, 0.5f);
    // The 0.5 s fade needs 30 frames. The blip has played only 52 frames of its 3 seconds by now,
    // so it must still be there.
    Tick(32);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(sound) << "other layers go on";
    // Pausing a layer that was never used must not create an entry for it; count looks without
    // inserting one.
    EXPECT_EQ(manager->ActiveSources().count(AudioLayers::pauseMusic), 0u);
}

}  // namespace
}  // namespace dm::test
