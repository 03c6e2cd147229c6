/*
 * Plays the built-in staging steps through a stage manager and checks when each lets the walk go
 * on and what undoing it puts back. Most tests build steps with Event, group them with AddGroup
 * and start the walk with the manager's first Tick or with PlayTuto. A probe step named "after"
 * writes to journal_ once the walk reaches it, so an empty journal means the step before it still
 * holds. The last test loads its stage from scene and step files instead.
 */
#include "StagingFixture.h"
#include "TempAssets.h"
#include "platform/assets/SceneManager.h"
#include "platform/ui/Image.h"
#include "staging/SE_EnableObj.h"
#include "staging/SE_SetSprite.h"
#include "staging/SE_Wait.h"
#include "staging/SE_WaitInput.h"

namespace dm::test {
namespace {

using Journal = std::vector<std::string>;

// The press is sent before the first Tick, so both tap steps start in the frame that holds it.
// Their auto-play flags chain them, and one press therefore ends both.
TEST_F(StagingTest, OnePressPassesChainedTapStepsPlayedInItsFrame) {
    auto* first = Event<SE_WaitInput>("tap 1", true);
    auto* second = Event<SE_WaitInput>("tap 2", true);
    AddGroup({first, second, Event("after")});
    Pointer(PointerEvent::Action::Down, {10, 10});
    Tick();  // the stage manager's first frame plays the first step in the frame of the press
    EXPECT_EQ(journal_, (Journal{"after"}));
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
}

// Ten frames without input and then a pointer move must both leave the step waiting; the press
// after them ends it.
TEST_F(StagingTest, ATapStepWaitsForTheNextPress) {
    auto* tap = Event<SE_WaitInput>("tap", true);
    AddGroup({tap, Event("after")});
    Tick(10);
    EXPECT_FALSE(tap->IsDone());
    Pointer(PointerEvent::Action::Move, {10, 10});
    Tick();
    EXPECT_TRUE(journal_.empty()) << "only a press counts";
    Pointer(PointerEvent::Action::Down, {10, 10});
    Tick();
    EXPECT_EQ(journal_, (Journal{"after"}));
}

// Taking a frame as 1/60 s, 118 frames are 1.97 s and 121 are 2.02 s, so the two checks stand
// close on either side of the two seconds.
TEST_F(StagingTest, AWaitWithItsFlagPlaysTheNextStepTwoSecondsLater) {
    AddGroup({Event<SE_Wait>("wait", true), Event("after")});
    Tick();  // starts the wait
    Tick(118);
    EXPECT_TRUE(journal_.empty());
    Tick(3);
    EXPECT_EQ(journal_, (Journal{"after"}));
}

TEST_F(StagingTest, PlayingARunningStepStartsItAgain) {
    auto* wait = Event<SE_Wait>("wait", true);
    AddGroup({wait, Event("after")});
    Tick();
    Tick(60);
    // The handle is taken before the replay so that the check below asks about the first run and
    // not the new one.
    RoutineHandle before = wait->CurrentStageEvent();
    wait->PlayEvent(nullptr);
    EXPECT_FALSE(before.IsRunning()) << "the first run was stopped";
    // 60 and 90 frames make 2.5 s since the first start but 1.5 s since the restart, so a first
    // run still alive would have written "after" by now.
    Tick(90);
    EXPECT_TRUE(journal_.empty()) << "2 s from the restart, not from the first start";
    Tick(35);
    EXPECT_EQ(journal_, (Journal{"after"}));
}

// None of these steps has its auto-play flag, so each call moves the walk on by one step, and a
// step still running would hold it back.
TEST_F(StagingTest, StepsThatEndAtOnceLeaveTheTutorialReadyToAdvance) {
    SceneNode* staged = World::Get().CreateNode("Panel");
    staged->AddComponent<Image>();
    staged->SetActive(false);
    auto* show = Event<SE_EnableObj>("show");
    auto* sprite = Event<SE_SetSprite>("picture");
    Texture* picture = Texture::Solid({1, 0, 0, 1});
    sprite->_newSprite = picture;
    AddGroup({show, sprite, Event("after")}, staged);
    manager_->PlayTuto();
    EXPECT_TRUE(staged->ActiveSelf());
    EXPECT_TRUE(show->IsDone());
    manager_->TryPlayNextEvent();
    EXPECT_EQ(staged->GetComponent<Image>()->sprite, picture);
    EXPECT_TRUE(sprite->IsDone());
    manager_->TryPlayNextEvent();
    EXPECT_EQ(journal_, (Journal{"after"}));
}

TEST_F(StagingTest, StepsWithoutTheirNodeOrPictureChangeNothingAndStillEnd) {
    SceneNode* bare = World::Get().CreateNode("Bare");  // no image widget
    Texture* picture = Texture::Solid({1, 0, 0, 1});
    auto* sprite = Event<SE_SetSprite>("picture", true);
    // With both pictures set, the missing image widget is the one thing that can keep the step
    // from changing anything.
    sprite->_newSprite = sprite->_revertSprite = picture;
    AddGroup({sprite}, bare);
    AddGroup({Event<SE_EnableObj>("show", true), Event("after")});  // no staged node
    manager_->PlayTuto();
    EXPECT_EQ(log_.Count(LogLevel::Warning, "objStaged null"), 1);
    EXPECT_EQ(journal_, (Journal{"after"}));
    sprite->Reverse(bare);  // writes its line, finds no image
    EXPECT_EQ(log_.Count(LogLevel::Info, bare->ToString() + "  " + sprite->ToString()), 1);
}

// Reverse is called directly on steps that were never played. The node and its image carry over
// from one block to the next, so the order of the blocks matters.
TEST_F(StagingTest, WalkingBackOverEachKindOfStep) {
    SceneNode* staged = World::Get().CreateNode("Panel");
    auto* image = staged->AddComponent<Image>();
    Texture* first = Texture::Solid({1, 0, 0, 1});
    Texture* second = Texture::Solid({0, 1, 0, 1});
    Texture* revert = Texture::Solid({0, 0, 1, 1});
    image->sprite = first;

    SE_EnableObj show;
    show.Reverse(staged);
    EXPECT_FALSE(staged->ActiveSelf()) << "undoing a show hides";
    // Shown again, so that the last checks can tell whether undoing a wait or a tap hides the
    // node.
    staged->SetActive(true);

    SE_SetSprite noRevert;
    noRevert._newSprite = second;
    noRevert.Reverse(staged);
    EXPECT_EQ(image->sprite, first) << "no picture to put back: unchanged";
    SE_SetSprite withRevert;
    withRevert._revertSprite = revert;
    withRevert.Reverse(staged);
    EXPECT_EQ(image->sprite, revert);

    SE_Wait wait;
    SE_WaitInput tap;
    wait.Reverse(staged);
    tap.Reverse(staged);
    EXPECT_TRUE(staged->ActiveSelf());
    EXPECT_EQ(image->sprite, revert);
}

// Show.json is listed twice in group 0 around the missing file, so two warnings prove that the
// walk went past the gap. The step's flag carries it on to group 1.
TEST_F(EngineTest, AGroupWithABrokenReferenceKeepsItsGoodSteps) {
    // Group 0 names a node that is not there and lists a step file that is not there either:
    // the group stays, its show step warns, the missing step is passed over, and the walk
    // reaches group 1.
    TempAssets assets;
    assets.Write("data/Show.json", R"({"type": "SE_EnableObj", "_autoPlayNextStageEvent": true})");
    assets.Write("scenes/Tuto.json", R"({"nodes": [
        {"name": "Panel", "active": false},
        {"name": "Tutorial", "components": [
            {"type": "Stage", "_groups": [
                {"_objStaged": "Nowhere", "_stageEvents": ["data/Show.json", "data/Gone.json", "data/Show.json"]},
                {"_objStaged": "Panel", "_stageEvents": ["data/Show.json"]}]},
            {"type": "StageManager", "_tuto": "Tutorial"}]}]})");
    std::vector<LoadError> errors;
    ASSERT_TRUE(SceneManager::LoadNow("Tuto", &errors));
    EXPECT_EQ(errors.size(), 2u) << "the missing node and the missing file are reported";
    Tick();
    EXPECT_EQ(log_.Count(LogLevel::Warning, "objStaged null"), 2);
    EXPECT_TRUE(World::Get().FindNode("Panel")->ActiveSelf()) << "the next group played";
}

}  // namespace
}  // namespace dm::test
