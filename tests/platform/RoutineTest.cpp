#include <array>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "TestBehaviours.h"

namespace dm::test {
namespace {

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
        host = World::Get().CreateNode("host")->AddComponent<Recorder>();
    }
    Recorder* host = nullptr;
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame. The
    // lambda therefore has to be a named local that outlives the routine; a temporary would be
    // gone by the time the second step reads `this`.
    auto r = [this]() -> TimedRoutine {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("second");
    };
    RoutineHandle h = host->StartRoutine(r());
    EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(h.IsRunning());
    Tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(h.IsRunning());
    h.Stop();  // stopping an ended routine does nothing
}

TEST_F(RoutineTest, RoutineEndingInItsFirstStepYieldsAnEmptyHandle) {
    auto r = [this]() -> TimedRoutine {
        steps.push_back("only");
        co_return;
    };
    // The routine is over before StartRoutine returns, so there is nothing left to stop or ask
    // about: the handle tests false and its identifier is 0.
    RoutineHandle h = host->StartRoutine(r());
    EXPECT_FALSE(h);
    EXPECT_EQ(h.Id(), 0);
}

TEST_F(RoutineTest, SecondsWaitCountsGameTimeToTheFrame) {
    int resumedAt = -1;
    auto r = [&]() -> TimedRoutine {
        // 0.4 s at 60 frames a second is 24 frames. Started after frame 1, the routine is still
        // waiting after 23 more, at frame 24, and resumes on frame 25.
        co_await Seconds{0.4f};
        resumedAt = static_cast<int>(Time::FrameCount());
    };
    Tick();  // frame 1
    host->StartRoutine(r());
    Tick(23);
    EXPECT_EQ(resumedAt, -1);
    Tick();  // 24 frames of 1/60 s later
    EXPECT_EQ(resumedAt, 25);
}

TEST_F(RoutineTest, UntilAndScaledTime) {
    bool flag = false;
    int phase = 0;
    auto r = [&]() -> TimedRoutine {
        // The condition is asked again as frames run, so a flag set between two frames is noticed
        // on the next one. The one-second wait starts to count from that frame.
        co_await Until{[&] { return flag; }};
        phase = 1;
        co_await Seconds{1.0f};
        phase = 2;
    };
    host->StartRoutine(r());
    Tick(5);
    EXPECT_EQ(phase, 0);
    flag = true;
    Tick();
    EXPECT_EQ(phase, 1);
    // At double speed each frame adds 2/60 s of game time, so 29 frames make 0.97 s and the 30th
    // completes the second.
    Time::SetTimeScale(2.0f);  // one game second passes in 30 frames
    Tick(29);
    EXPECT_EQ(phase, 1);
    Tick();
    EXPECT_EQ(phase, 2);
}

TEST_F(RoutineTest, StoppedByHandleByDestructionAndByDeactivation) {
    int ticks = 0;
    // The count goes up after the wait, so the starting call adds nothing and `ticks` equals the
    // number of frames on which the routine resumed.
    auto forever = [&]() -> TimedRoutine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    RoutineHandle h = host->StartRoutine(forever());
    Tick(2);
    EXPECT_EQ(ticks, 2);
    host->StopRoutine(h);
    Tick();
    EXPECT_EQ(ticks, 2);

    RoutineHandle h2 = host->StartRoutine(forever());
    // Switching the node off ends the routine for good rather than pausing it; switching it back
    // on does not revive it, so the count stays at 2.
    host->Node()->SetActive(false);
    EXPECT_FALSE(h2.IsRunning());
    host->Node()->SetActive(true);
    Tick();
    EXPECT_EQ(ticks, 2);

    RoutineHandle h3 = host->StartRoutine(forever());
    // The node itself lasts until the end of the frame, but its routine is not resumed in that
    // frame: `ticks` is still 2 afterwards.
    World::Destroy(host->Node());
    Tick();
    EXPECT_FALSE(h3.IsRunning());
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartOthers) {
    RoutineHandle self;
    int inner = 0;
    auto child = [&]() -> TimedRoutine {
        co_await NextFrame{};
        ++inner;
    };
    auto r = [&]() -> TimedRoutine {
        // This wait also gives the test time to store the handle: `self` is assigned after
        // StartRoutine returns, so a Stop in the first step would act on an empty handle.
        co_await NextFrame{};
        host->StartRoutine(child());
        // Stopping does not cut the running step short; the code goes on to its next wait and is
        // never resumed from there. The child started just before is a routine of its own and
        // still adds its 1.
        self.Stop();
        co_await NextFrame{};
        inner += 100;  // never reached
    };
    self = host->StartRoutine(r());
    Tick(3);
    EXPECT_EQ(inner, 1);
}

TEST_F(RoutineTest, DueRoutinesResumeInTheOrderTheyWereStarted) {
    // Whatever each waits for: time, the next frame or a condition.
    bool go = false;
    // The parameters are taken by value and so are copied into the coroutine's frame, where they
    // stay valid after the starting call has returned. Kind 3 waits for 30 single frames.
    auto named = [&](std::string name, int kind) -> TimedRoutine {
        if (kind == 0) co_await Seconds{0.5f};
        else if (kind == 1) co_await RealSeconds{0.5f};
        else if (kind == 2) co_await Until{[&] { return go; }};
        else
            for (int i = 0; i < 30; ++i) co_await NextFrame{};
        steps.push_back(name);
    };
    // The kinds are mixed on purpose, with the two timed ones first and last: resuming kind by
    // kind would put "time2" next to "time".
    host->StartRoutine(named("time", 0));
    host->StartRoutine(named("frames", 3));
    host->StartRoutine(named("real", 1));
    host->StartRoutine(named("until", 2));
    host->StartRoutine(named("time2", 0));
    Tick(29);
    // Set after 29 frames, so that the condition comes true on the very frame on which the other
    // waits end.
    go = true;
    EXPECT_TRUE(steps.empty());
    Tick();  // 30 frames = 0.5 s
    EXPECT_EQ(steps, (std::vector<std::string>{"time", "frames", "real", "until", "time2"}));
}

TEST_F(RoutineTest, EachBehaviourStopsOnlyWhatItOwns) {
    std::vector<Recorder*> owners;
    for (int i = 0; i < 4; ++i) owners.push_back(World::Get().CreateNode("o" + std::to_string(i))->AddComponent<Recorder>());
    std::vector<int> woken(4, 0);
    auto sleep = [&](int owner, float seconds) -> TimedRoutine {
        co_await Seconds{seconds};
        ++woken[static_cast<std::size_t>(owner)];
    };
    std::vector<RoutineHandle> handles;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 4; ++i) {
            // Handles are stored round by round, so the index is round * 4 + owner: 1 and 5 are
            // owner 1's first and second, 2 is owner 2's first. The waits last 0.1, 0.2 and 0.3 s,
            // and a delayed call of the same length goes with each.
            handles.push_back(owners[static_cast<std::size_t>(i)]->StartRoutine(sleep(i, 0.1f * float(round + 1))));
            owners[static_cast<std::size_t>(i)]->Invoke("Bump", 0.1f * float(round + 1));
        }
    handles[1].Stop();           // owner 1's first
    owners[2]->StopAllRoutines();
    // One call cancels all three pending calls of that name, while StopAllRoutines above leaves
    // delayed calls alone and so has to be paired with it.
    owners[2]->CancelInvoke("Bump");
    World::Destroy(owners[3]->Node());
    EXPECT_TRUE(handles[5].IsRunning());  // owner 1's second
    EXPECT_FALSE(handles[2].IsRunning());
    Tick(30);
    // Owner 0 keeps all three routines, owner 1 lost one, owner 2 stopped its own and owner 3 is
    // gone. Owner 1 still counts three delayed calls, since stopping a routine does not touch
    // them. Owner 3's count is not read, as the object no longer exists.
    EXPECT_EQ(woken, (std::vector<int>{3, 2, 0, 0}));
    EXPECT_EQ(owners[0]->count, 3);
    EXPECT_EQ(owners[1]->count, 3);
    EXPECT_EQ(owners[2]->count, 0);
    EXPECT_FALSE(handles[5].IsRunning());
}

TEST_F(RoutineTest, DelayedCallsRunByNameWhenDue) {
    Tick();
    host->Invoke("Bump", 1.5f);
    EXPECT_TRUE(host->IsInvoking("Bump"));
    Tick(89);
    EXPECT_EQ(host->count, 0);
    Tick();  // 90 frames = 1.5 s
    EXPECT_EQ(host->count, 1);
    EXPECT_FALSE(host->IsInvoking("Bump"));

    host->Invoke("Bump", 0.5f);
    host->CancelInvoke("Bump");
    Tick(60);
    EXPECT_EQ(host->count, 1);

    // The name is checked in the call itself: the error is expected before another frame runs.
    host->Invoke("NoSuchOperation", 0.1f);
    EXPECT_EQ(log_.Count(LogLevel::Error, "No operation \"NoSuchOperation\" on host (Recorder) to call later"), 1);

    host->Invoke("Bump", 0.1f);
    World::Destroy(host->Node());
    Tick(30);  // belongs to the node: gone with it, and nothing crashes
}

// What shows meanwhile may stop its own routine or destroy its owner: the routine ends after it.
TEST_F(RoutineTest, AnAnimationMayStopItsOwnRoutine) {
    RoutineHandle self;
    int frames = 0;
    auto r = [&]() -> TimedRoutine {
        // The routine waits with a pointer to this function, which lives in the coroutine's own
        // frame. If Stop destroyed that frame at once, the function would vanish while running.
        // The first show comes in the starting call and the next two on the following frames, so
        // `self` is set by the time it is used.
        const Animation stopAtTheThird = [&](float) {
            if (++frames == 3) self.Stop();
        };
        co_await Animate{10.0f, &stopAtTheThird};
        steps.push_back("resumed");
    };
    self = host->StartRoutine(r());
    Tick(5);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(steps.empty());
}

// A condition may hold what it reads by value, more than a function keeps in place.
TEST_F(RoutineTest, AConditionMayHoldWhatItReads) {
    bool go = false;
    auto r = [&]() -> TimedRoutine {
        // The last of the 32 numbers is the one tested, so a condition copied only in part, or
        // read after its storage was gone, would be likely to fail.
        std::array<int, 32> numbers{};
        numbers[31] = 7;
        co_await Until{[&go, numbers] { return go && numbers[31] == 7; }};
        steps.push_back("resumed");
    };
    host->StartRoutine(r());
    Tick(2);
    go = true;
    Tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"resumed"}));
}

// A behaviour with no per-frame steps of its own.
class Quiet : public NodeBehaviour {};

// An animation and a condition's meanwhile show on each frame that runs, with the time a loop
// adding the frame time would have; the routine resumes on the same frame whether the settled
// frames in between run or are skipped, and a frame that runs after skipped ones first sees the
// animation as the frame before left it.
TEST_F(RoutineTest, AnimationsShowOnTheFramesThatRunAndEndOnTheSameFrameWhenFramesAreSkipped) {
    struct Seen {
        std::vector<std::pair<long, float>> shown;
        long meanwhileFrames = 0;
        long animationEnd = 0, conditionEnd = 0, skipped = 0;
    };
    auto play = [this](bool skip) {
        Engine::Get().Reset();
        Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(1.0 / 60.0));
        Engine::Get().SetSkipSettledFrames(skip);
        auto* quiet = World::Get().CreateNode("quiet")->AddComponent<Quiet>();
        Seen seen;
        auto animation = [&seen]() -> TimedRoutine {
            const Animation show = [&seen](float t) { seen.shown.emplace_back(Time::FrameCount(), t); };
            co_await Animate{0.25f, &show};
            seen.animationEnd = Time::FrameCount();
        };
        auto condition = [&seen]() -> TimedRoutine {
            const Meanwhile count = [&seen] { ++seen.meanwhileFrames; };
            co_await Until{[] { return Time::GameTime() >= 0.5; }, &count};
            seen.conditionEnd = Time::FrameCount();
        };
        Tick();
        quiet->StartRoutine(animation());
        quiet->StartRoutine(condition());
        Tick(60);
        seen.skipped = Engine::Get().SkippedFrames();
        return seen;
    };
    Seen every = play(false), skipping = play(true);

    float t = 0;  // the loop an animation stands for
    long frame = 1;
    for (auto& [at, shownTime] : every.shown) {
        EXPECT_EQ(at, frame++);
        EXPECT_EQ(shownTime, t);
        t += Time::DeltaTime();
    }
    EXPECT_EQ(every.animationEnd, frame);
    EXPECT_EQ(every.skipped, 0);

    EXPECT_GT(skipping.skipped, 40);
    // At the start, then as it stood on the frame before the one it ends on, which runs: every
    // frame in between was skipped.
    ASSERT_EQ(skipping.shown.size(), 2u);
    EXPECT_EQ(skipping.shown[0], every.shown[0]);
    EXPECT_EQ(skipping.shown[1], std::make_pair(every.animationEnd, every.shown.back().second));
    EXPECT_EQ(skipping.animationEnd, every.animationEnd);
    EXPECT_EQ(skipping.conditionEnd, every.conditionEnd);
    EXPECT_LT(skipping.meanwhileFrames, every.meanwhileFrames);
}

// What processes with the frames shows each change on the frame after the one that made it, as
// with every frame run, and never keeps a frame from being skipped; what answers keys runs only
// on frames with input; a condition only events make true is not asked on skipped frames, yet
// its routine resumes on the same frame.
TEST_F(RoutineTest, WhatFollowsTheFramesOrWaitsForEventsKeepsNoFrameFromBeingSkipped) {
    using Processing = NodeBehaviour::Processing;
    struct Played {
        std::vector<std::pair<long, int>> shown;
        std::vector<long> keyFrames;
        long resumed = 0, asked = 0, skipped = 0;
        bool operator==(const Played& o) const { return shown == o.shown && keyFrames == o.keyFrames && resumed == o.resumed; }
    };
    struct View : NodeBehaviour {
        View() { SetProcessing(Processing::kWithFrames); }
        const int* source = nullptr;
        Played* played = nullptr;
        int shown = -1;
        void OnUpdate() override {
            if (shown == *source) return;
            shown = *source;
            played->shown.emplace_back(Time::FrameCount(), shown);
        }
    };
    struct Keys : NodeBehaviour {
        Keys() { SetProcessing(Processing::kOnInput); }
        Played* played = nullptr;
        void OnUpdate() override { played->keyFrames.push_back(Time::FrameCount()); }
    };
    auto play = [this](bool skip) {
        Engine::Get().Reset();
        ScriptedInput key;
        key.frame = 40;
        key.isKey = true;
        key.key = "a";
        Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(1.0 / 60.0, std::vector<ScriptedInput>{key}));
        Engine::Get().SetSkipSettledFrames(skip);
        Played played;
        int source = 0;
        bool flag = false;
        auto* quiet = World::Get().CreateNode("quiet")->AddComponent<Quiet>();
        auto* view = World::Get().CreateNode("view")->AddComponent<View>();
        view->source = &source;
        view->played = &played;
        World::Get().CreateNode("keys")->AddComponent<Keys>()->played = &played;
        auto change = [&source, &flag]() -> TimedRoutine {
            co_await Seconds{0.2f};
            source = 1;
            co_await Seconds{0.3f};
            source = 2;
            flag = true;
        };
        auto wait = [&played, &flag]() -> TimedRoutine {
            co_await UntilEvent{[&played, &flag] {
                ++played.asked;
                return flag;
            }};
            played.resumed = Time::FrameCount();
        };
        quiet->StartRoutine(change());
        quiet->StartRoutine(wait());
        Tick(60);
        played.skipped = Engine::Get().SkippedFrames();
        return played;
    };
    const Played every = play(false), skipping = play(true);
    ASSERT_EQ(every.shown.size(), 3u);
    EXPECT_EQ(every.keyFrames.size(), 1u);
    EXPECT_GT(every.resumed, 0);
    EXPECT_TRUE(skipping == every);
    EXPECT_GT(skipping.skipped, 40);
    EXPECT_LT(skipping.asked, every.asked / 2) << "asked on the frames that run only";
}

// Between skipped frames only the clocks move, but code outside the frame may still ask for a
// scene: the next frame makes the switch, as it would with every frame run.
TEST_F(RoutineTest, ASceneAskedForBetweenSkippedFramesComesOnTheNextFrame) {
    TempAssets assets;
    assets.Write("scenes/Next.json", R"({"nodes": [{"name": "next"}]})");
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(1.0 / 60.0));
    Engine::Get().SetSkipSettledFrames(true);
    World::Get().CreateNode("quiet")->AddComponent<Quiet>();
    Tick(3);
    ASSERT_EQ(Engine::Get().SkippedFrames(), 2) << "the first frame runs, for the first-frame steps";
    SceneManager::LoadScene("Next");
    Tick();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_NE(World::Get().FindNode("next"), nullptr);
}

}  // namespace
}  // namespace dm::test
