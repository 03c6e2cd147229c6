/*
 * Drives a DebugEventSource by pointer buttons, in a scene that has no AudioManager. The fixture
 * puts it on a node beside an AudioSource and gives it an event loaded directly from a file. Each
 * click is followed by a tick, after which the tests read the state, position and volume. Unlike a
 * source made by a manager, this one stays in the scene when its sound ends, so one handle serves
 * a whole test.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "audio/DebugEventSource.h"
#include "platform/assets/Assets.h"

namespace dm::test {
namespace {

using State = EventSource::EventPlayState;

// A debug source authored in a scene without an audio manager, driven by the pointer buttons.
class DebugEventSourceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Clip("half", 0.5);
        assets.Write("data/Try.json", R"({"type": "Audio2D", "m_clip": "sounds/half.wav"})");
        SceneNode* node = World::Get().CreateNode("Debug");
        node->AddComponent<AudioSource>();
        debug = Handle<DebugEventSource>(node->AddComponent<DebugEventSource>());
        debug->debugEvent = Assets::Load<AudioEvent>("data/Try.json");
    }
    // Sends only the press, never a release, and runs one frame so that the component can react to
    // it.
    void Click(int button) {
        Pointer(PointerEvent::Action::Down, {10, 10}, button);
        Tick();
    }

    Handle<DebugEventSource> debug;
};

TEST_F(DebugEventSourceTest, TheButtonsPlayPauseResumeAndFadeOut) {
    Click(0);
    EXPECT_EQ(debug->State(), State::playing);
    Tick(10);
    // Button 1 is a toggle: the first press pauses, the second resumes.
    Click(1);
    EXPECT_EQ(debug->State(), State::onPause);
    const float paused = debug->Source()->Position();
    Tick(20);
    EXPECT_FLOAT_EQ(debug->Source()->Position(), paused);
    Click(1);
    EXPECT_EQ(debug->State(), State::playing);
    EXPECT_TRUE(debug->pause == false);

    Click(2);
    const float before = debug->Source()->Volume();
    // The volume is read 5 ticks into the 30-tick fade, while the clip still has time left, so the
    // drop comes from the fade and not from the end of the sound.
    Tick(5);
    EXPECT_LT(debug->Source()->Volume(), before) << "a half-second stop fade";
    Tick(27);
    EXPECT_EQ(debug->State(), State::over);
    EXPECT_EQ(debug->Source()->Clip(), nullptr);
}

TEST_F(DebugEventSourceTest, ItsNodeOutlivesThePlayAndCanPlayAgain) {
    Click(0);
    // 40 ticks outlast the 30-tick clip, so the sound ends by itself.
    Tick(40);
    ASSERT_TRUE(debug) << "the node of a debug source is never destroyed by the end of a sound";
    EXPECT_EQ(debug->State(), State::over);
    EXPECT_EQ(log_.Count(LogLevel::Error, "Singleton<AudioManager> instance has been not found."), 1)
        << "without a manager the source skips leaving its layer";
    debug->Resume();
    EXPECT_EQ(debug->State(), State::playing) << "resuming a finished source plays it again from the start";
    EXPECT_FLOAT_EQ(debug->Source()->Position(), 0.0f);
    Tick(40);
    Click(0);
    EXPECT_EQ(debug->State(), State::playing);
}

TEST_F(DebugEventSourceTest, WithoutAnEventTheButtonsDoNothing) {
    debug->debugEvent = nullptr;
    for (int button : {0, 1, 2}) Click(button);
    // A source that has never played also reports over, so this shows that nothing was started.
    EXPECT_EQ(debug->State(), State::over);
    EXPECT_FALSE(debug->pause);
}

}  // namespace
}  // namespace dm::test
