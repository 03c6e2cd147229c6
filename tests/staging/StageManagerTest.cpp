/*
 * Checks how the stage manager walks a stage: forwards through its groups, backwards by reverse
 * behaviour, and out at the end. Position() gives the group index and the step index within it,
 * and journal_ records what the probe steps did, so a test compares where the walk stands with
 * what was played or undone. The walk begins with PlayTuto or with the manager's first frame, and
 * TryPlayNextEvent moves it on when a step lacks its auto-play flag. A stage that has ended leaves
 * no current stage and the position 0, -1.
 */
#include "StagingFixture.h"
#include "fight/FightLinks.h"
#include "map/GameManager.h"
#include "staging/SE_Wait.h"
#include "staging/SE_WaitInput.h"

namespace dm::test {
namespace {

using Journal = std::vector<std::string>;
// On a walk back, a kNot step refuses to be undone and the position stays. A kCan step is undone
// and the one before it played again. A kAuto step is undone in passing and the walk goes further
// back.
constexpr auto kNot = StageEvent::ReverseType::notReversable;
constexpr auto kCan = StageEvent::ReverseType::canBeReverse;
constexpr auto kAuto = StageEvent::ReverseType::autoReverse;

TEST_F(StagingTest, AutoAdvancingStepsRunInOrderAndTheStageEnds) {
    AddGroup({Event("0.0", true), Event("0.1", true)});
    AddGroup({Event("1.0", true), Event("1.1", true)});
    EXPECT_EQ(Position(), std::make_pair(0, 0)) << "a new manager stands at the first step";
    manager_->PlayTuto();
    EXPECT_EQ(journal_, (Journal{"0.0", "0.1", "1.0", "1.1"}));
    EXPECT_EQ(manager_->CurrentStage(), nullptr);
    EXPECT_EQ(Position(), std::make_pair(0, -1));
    manager_->PlayTuto();
    EXPECT_EQ(journal_.size(), 4u) << "a finished stage plays nothing again";
}

// The groups are set in one call because AddGroup copies the whole list each time. 50000 groups of
// two steps give the 100000 journal entries, and the waiting step added afterwards becomes group
// 50000.
TEST_F(StagingTest, AChainOfAHundredThousandStepsIsWalkedWithoutGoingDeeper) {
    // Each step ends in its first step and starts the next: the walk is a loop, so the stack
    // does not grow with the chain (it used to overflow long before its end).
    auto* step = Event("step", true);
    std::vector<Stage::Group> groups(50000);
    for (auto& g : groups) g.SetStageEvents({step, step});
    stage_->SetGroups(std::move(groups));
    auto* last = Event<SE_Wait>("last");
    AddGroup({last});
    Tick();
    EXPECT_EQ(journal_.size(), 100000u);
    EXPECT_FALSE(last->IsDone()) << "the chain ends on the step that waits";
    EXPECT_EQ(Position(), std::make_pair(50000, 0));
}

TEST_F(StagingTest, TheFirstFrameStartsTheTutorialWithoutAGameManager) {
    // A game manager would keep the first frame from starting the tutorial, so its absence is
    // checked before anything else.
    ASSERT_FALSE(FightLinks::HasGameManager());
    AddGroup({Event("first")});
    EXPECT_TRUE(journal_.empty());
    Tick();
    EXPECT_EQ(journal_, (Journal{"first"}));
    EXPECT_EQ(manager_->CurrentStage(), stage_);
}

TEST_F(StagingTest, TheFirstFrameStartsNothingWhenTheMapsGameManagerExists) {
    World::Get().CreateNode("GameManager")->AddComponent<GameManager>();
    AddGroup({Event("first")});
    Tick();
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(manager_->CurrentStage(), nullptr);
    manager_->PlayTuto();  // the enemy's request
    EXPECT_EQ(journal_, (Journal{"first"}));
}

// Asking for the next step while the wait runs is ignored. 125 frames, a little over two seconds,
// let it end, and only another request then moves the walk on.
TEST_F(StagingTest, ARunningStepHoldsThePositionUntilItEnds) {
    auto* wait = Event<SE_Wait>("wait");
    AddGroup({wait, Event("next")});
    manager_->PlayTuto();
    EXPECT_FALSE(wait->IsDone());
    manager_->TryPlayNextEvent();
    EXPECT_EQ(Position(), std::make_pair(0, 0));
    EXPECT_TRUE(journal_.empty());
    Tick(125);
    EXPECT_TRUE(wait->IsDone());
    EXPECT_EQ(Position(), std::make_pair(0, 0)) << "without its flag the step does not advance";
    manager_->TryPlayNextEvent();
    EXPECT_EQ(journal_, (Journal{"next"}));
}

TEST_F(StagingTest, SelectPreviousEventStopsAtTheFirstStepAndCrossesGroups) {
    AddGroup({Event("a"), Event("b"), Event("c")});
    AddGroup({Event("d")});
    manager_->PlayTuto();
    EXPECT_FALSE(manager_->SelectPreviousEvent());
    EXPECT_EQ(Position(), std::make_pair(0, 0));
    // From 0,0 the three moves go to 0,1, then 0,2, then 1,0. Stepping back from there has to land
    // on the last step of the group before.
    for (int i = 0; i < 3; ++i) manager_->SelectNextEvent();
    EXPECT_EQ(Position(), std::make_pair(1, 0));
    EXPECT_TRUE(manager_->SelectPreviousEvent());
    EXPECT_EQ(Position(), std::make_pair(0, 2));
}

// Steps A, B, C with their reverse behaviours, walked to C, then one step back.
struct ReverseCase {
    StageEvent::ReverseType a, b, c;
    // Counts the TryPlayNextEvent calls made after PlayTuto, so 0 stays on A and 2 reaches C.
    int walkTo;  // index of the current step
    Journal expected;
    std::pair<int, int> position;
};

class ReverseEventTest : public StagingTest, public testing::WithParamInterface<ReverseCase> {};

// C stands alone in the second group, so a walk back from it crosses a group border. The journal
// is cleared first and then holds only what ReverseEvent did. With all three steps kCan and C
// current, C is undone and B played again, which leaves the position at 0,1.
TEST_P(ReverseEventTest, UndoesAndReplays) {
    const ReverseCase& k = GetParam();
    AddGroup({Event("A", false, k.a), Event("B", false, k.b)});
    AddGroup({Event("C", false, k.c)});
    manager_->PlayTuto();
    for (int i = 0; i < k.walkTo; ++i) manager_->TryPlayNextEvent();
    journal_.clear();
    manager_->ReverseEvent();
    EXPECT_EQ(journal_, k.expected);
    EXPECT_EQ(Position(), k.position);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, ReverseEventTest,
    testing::Values(
        // Every auto-reversed step on the way is undone too; the first other one is replayed.
        ReverseCase{kCan, kAuto, kCan, 2, {"undo C", "undo B", "A"}, {0, 0}},
        ReverseCase{kCan, kAuto, kNot, 2, {}, {1, 0}},
        ReverseCase{kNot, kCan, kNot, 1, {"undo B", "A"}, {0, 0}},
        ReverseCase{kCan, kCan, kCan, 2, {"undo C", "B"}, {0, 1}},
        // At the first step there is nothing before it: it is played again rather than left
        // undone, and an auto-reversed first step is replayed the same way.
        ReverseCase{kCan, kNot, kNot, 0, {"undo A", "A"}, {0, 0}},
        ReverseCase{kAuto, kAuto, kCan, 2, {"undo C", "undo B", "undo A", "A"}, {0, 0}}));

// A null step and an empty group must neither stop the walk nor end the stage early. The trailing
// flags let one PlayTuto run through to the end.
TEST_F(StagingTest, EmptyGroupsAndMissingStepsArePassedOverForwards) {
    AddGroup({});
    AddGroup({Event("a", true), nullptr, Event("b", true)});
    AddGroup({});
    AddGroup({Event("c", true)});
    manager_->PlayTuto();
    EXPECT_EQ(journal_, (Journal{"a", "b", "c"}));
    EXPECT_EQ(manager_->CurrentStage(), nullptr) << "the walk off the last step ends the stage";
}

// The walk back starts at 3,0 with c and undoes b at 2,1 in passing. It then skips the null step
// at 2,0 and the empty group 1, and plays a again at 0,0.
TEST_F(StagingTest, EmptyGroupsAndMissingStepsArePassedOverBackwards) {
    AddGroup({Event("a", false, kCan)});
    AddGroup({});
    AddGroup({nullptr, Event("b", false, kAuto)});
    AddGroup({Event("c", false, kCan)});
    manager_->PlayTuto();
    manager_->TryPlayNextEvent();
    manager_->TryPlayNextEvent();
    EXPECT_EQ(journal_, (Journal{"a", "b", "c"}));
    journal_.clear();
    manager_->ReverseEvent();
    EXPECT_EQ(journal_, (Journal{"undo c", "undo b", "a"}));
    EXPECT_EQ(Position(), std::make_pair(0, 0));
}

TEST_F(StagingTest, AStageWithNothingToPlayEndsAtOnce) {
    AddGroup({});
    manager_->PlayTuto();
    EXPECT_EQ(manager_->CurrentStage(), nullptr);
    EXPECT_EQ(Position(), std::make_pair(0, -1));
}

// Starting with Tick uses up the manager's first frame, the one that starts the tutorial, before
// the press is sent. The tap step has its auto-play flag, so if it still waited, the press would
// play B.
TEST_F(StagingTest, AnUndoneStepStopsWaitingSoItCannotMoveTheTutorialLater) {
    AddGroup({Event("A", false, kCan), Event<SE_WaitInput>("tap", true, kCan), Event("B")});
    Tick();  // the first frame plays A
    manager_->TryPlayNextEvent();  // the tap step waits
    manager_->ReverseEvent();
    EXPECT_EQ(Position(), std::make_pair(0, 0));
    journal_.clear();
    Pointer(PointerEvent::Action::Down, {10, 10});
    Tick();
    EXPECT_TRUE(journal_.empty()) << "the undone tap step no longer waits";
    EXPECT_EQ(Position(), std::make_pair(0, 0));
}

// The wait has its flag and 150 frames outlast its two seconds, so "after" would show up if the
// routine had survived EndTuto.
TEST_F(StagingTest, EndTutoLeavesTheTutorialWhereverItStands) {
    auto* wait = Event<SE_Wait>("wait", true);
    AddGroup({wait, Event("after")});
    manager_->PlayTuto();
    manager_->EndTuto();
    EXPECT_TRUE(wait->IsDone());
    EXPECT_EQ(manager_->CurrentStage(), nullptr);
    Tick(150);
    EXPECT_TRUE(journal_.empty());
}

// The order matters: the calls without a manager come first, since the node created further down
// provides one for the rest of the test. A wait played without a manager ends at once instead of
// running.
TEST_F(EngineTest, MissingStageOrStageManagerIsSkipped) {
    // No stage manager at all: the enemy's request and a step's play log and do nothing.
    FightLinks::PlayTuto();
    EXPECT_EQ(log_.Count(LogLevel::Error, "Singleton<StageManager> instance has been not found."), 1);
    SE_Wait wait;
    wait.PlayEvent(nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "StageManager not found"), 1);
    EXPECT_TRUE(wait.IsDone());
    // A stage manager without a stage.
    auto* manager = World::Get().CreateNode("StageManager")->AddComponent<StageManager>();
    Tick();
    manager->PlayTuto();
    manager->TryPlayNextEvent();
    manager->ReverseEvent();
    manager->EndTuto();
    EXPECT_EQ(manager->CurrentStage(), nullptr);
}

}  // namespace
}  // namespace dm::test
