#include "fight/CurrentFight.h"
#include "WidgetFixture.h"
#include "fight/AiPatternsModel.h"
#include "fight/Deck.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "fight/EnnemyCharStatsManager.h"
#include "map/GameManager.h"
#include "platform/assets/Assets.h"
#include "StagingFixture.h"
#include "staging/StageManager.h"

namespace dm::test {
namespace {

const std::vector<std::string> kTopics = {"Intro", "Hand", "Line", "Mana", "Intent", "Clash", "EndTurn", "Redraw", "Traps", "Ready"};

class FightTutorialTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
        overlay_ = World::Get().FindNode("Tutorial")->Find("Overlay");
        ASSERT_NE(overlay_, nullptr);
        Tick(70);  // the tutorial waits a second for the hand to be drawn
    }
    // The topics shown now.
    std::vector<std::string> Shown() const {
        // A topic under a hidden parent counts as not shown. Comparing the result with a one-name
        // list therefore also proves that the other topics are hidden.
        std::vector<std::string> out;
        for (auto& t : kTopics)
            if (overlay_->Find(t)->ActiveInHierarchy()) out.push_back(t);
        return out;
    }
    void Press(const std::string& control) {
        // The tap goes to the centre of the control's rectangle as laid out at this moment, so it
        // takes the same way as a player's press.
        Rect2 r = WorldRect(overlay_->Find("Controls/" + control));
        Tap((r.min + r.max) * 0.5f);
    }
    SceneNode* overlay_ = nullptr;
};

TEST_F(FightTutorialTest, NextWalksThroughEveryTopicAndTheTutorialGoesAway) {
    for (auto& topic : kTopics) {
        EXPECT_EQ(Shown(), std::vector<std::string>{topic});
        Press("Next");
    }
    // The eighth Next finds no topic left, which hides the overlay and ends the stage.
    EXPECT_FALSE(overlay_->ActiveSelf());
    EXPECT_EQ(StageManager::Instance()->CurrentStage(), nullptr);
}

// A tap pressed and released within one frame: the topic's wait for a press has not yet seen it
// when NEXT is clicked, and the button moves the walk on at the next frame.
TEST_F(FightTutorialTest, AQuickTapOnNextMovesOneTopicOn) {
    for (std::size_t i = 1; i < 4; ++i) {
        Rect2 r = WorldRect(overlay_->Find("Controls/Next"));
        const Vec2 at = (r.min + r.max) * 0.5f;
        Pointer(PointerEvent::Action::Move, at);
        Pointer(PointerEvent::Action::Down, at);
        Pointer(PointerEvent::Action::Up, at);
        Tick(3);
        EXPECT_EQ(Shown(), std::vector<std::string>{kTopics[i]});
    }
}

// The panels step aside while a card is held, so the card and the banner that says a release
// would play it are never under a panel.
TEST_F(FightTutorialTest, PanelsStepAsideWhileACardIsHeld) {
    Tick(60);  // the whole hand dealt
    auto* canvas = overlay_->GetComponent<Canvas>();
    SceneNode* card = nullptr;
    for (SceneNode* c : CurrentFight::Nodes(CurrentFight::State().hand))
        if (c->ActiveInHierarchy()) card = c;
    ASSERT_NE(card, nullptr);
    const Vec2 at(Camera::Main()->WorldToScreenPoint(card->Position()));
    Pointer(PointerEvent::Action::Move, at);
    Pointer(PointerEvent::Action::Down, at);
    Tick();
    Pointer(PointerEvent::Action::Move, at + Vec2{0, 200});
    Tick(2);
    EXPECT_FALSE(canvas->Enabled()) << "held: the panel is off the screen";
    EXPECT_EQ(Shown(), std::vector<std::string>{"Intro"}) << "the topic stays where it was";
    Pointer(PointerEvent::Action::Up, at);
    Tick(2);
    EXPECT_TRUE(canvas->Enabled()) << "let go: the panel is back";
}

TEST_F(FightTutorialTest, BackReturnsToTheTopicBefore) {
    Press("Next");
    Press("Next");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Line"});
    Press("Back");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Hand"});
    Press("Back");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Intro"});
    Press("Back");  // at the first topic: it stays
    EXPECT_EQ(Shown(), std::vector<std::string>{"Intro"});
    Press("Next");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Hand"});
}

TEST_F(FightTutorialTest, ALastTopicWalkedBackPutsThePlainPanelBack) {
    // Seven presses for eight topics: the walk stops on Ready, as one more would close the
    // tutorial.
    for (std::size_t i = 0; i + 1 < kTopics.size(); ++i) Press("Next");
    Image* ready = overlay_->Find("Ready")->GetComponent<Image>();
    // Kept before going back, because the step's undo replaces the sprite. The checks below
    // compare texture pointers, not pixels.
    Texture* gold = ready->sprite;
    Press("Back");
    EXPECT_NE(ready->sprite, gold);
    EXPECT_EQ(ready->sprite, overlay_->Find("Redraw")->GetComponent<Image>()->sprite);
}

TEST_F(FightTutorialTest, SkipLeavesTheTutorialAtAnyTopic) {
    Press("Next");
    Press("Skip");
    EXPECT_FALSE(overlay_->ActiveSelf());
    EXPECT_EQ(StageManager::Instance()->CurrentStage(), nullptr);
    // Long enough for a pause still running to end, which would show up as the overlay coming
    // back.
    Tick(200);
    EXPECT_FALSE(overlay_->ActiveSelf());
}

// The controls come with the first topic, not before it while the hand is drawn.
TEST_F(WidgetTest, TheTutorialShowsNothingUntilItsFirstTopic) {
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    SceneNode* overlay = World::Get().FindNode("Tutorial")->Find("Overlay");
    Tick(50);
    EXPECT_FALSE(overlay->ActiveInHierarchy());
    Tick(20);
    EXPECT_TRUE(overlay->Find("Intro")->ActiveInHierarchy());
    EXPECT_TRUE(overlay->Find("Controls/Next")->ActiveInHierarchy());
}

// From the map, the game manager hands the fight its enemy: only the one that asks for the
// tutorial gets it, controls and all.
TEST_F(WidgetTest, AFightFromTheMapShowsTheTutorialOnlyForTheEnemyThatAsks) {
    for (auto [enemy, shown] : {std::pair{"data/enemies/Slime.json", true}, std::pair{"data/enemies/Goblin.json", false}}) {
        SCOPED_TRACE(enemy);
        // Each enemy gets a fresh engine, so the scene and managers of the first pass cannot
        // decide the second.
        Engine::Get().Reset();
        SceneNode* node = World::Get().CreateNode("GameManager");
        auto* manager = node->AddComponent<GameManager>();
        // The enemy has to be set before the scene loads, since the tutorial's start depends on
        // it.
        manager->SetNextEnnemy(Assets::Load<AiPatternsModel>(enemy));
        ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
        Tick(70);
        SceneNode* overlay = World::Get().FindNode("Tutorial")->Find("Overlay");
        EXPECT_EQ(overlay->Find("Intro")->ActiveInHierarchy(), shown);
        EXPECT_EQ(overlay->Find("Controls/Next")->ActiveInHierarchy(), shown) << "no tutorial, no controls";
        EXPECT_EQ(StageManager::Instance()->CurrentStage() != nullptr, shown);
    }
}

TEST_F(StagingTest, AnEnemyThatAsksForTheTutorialStartsItWhenCreated) {
    AddGroup({Event("first")});
    AiPatternsModel model;
    model.tuto = true;
    model.SetPatterns({AiPattern(AiPattern::AiPatternType::Attack, 5, nullptr)});
    SceneNode* enemy = World::Get().CreateNode("Ennemy");
    // The node stays inactive while its component gets the model, so the component does not start
    // without one. Activation alone then starts the tutorial, with no frame in between.
    enemy->SetActive(false);
    enemy->AddComponent<EnnemyCharStatsManager>()->patternsModel = &model;
    EXPECT_TRUE(journal_.empty());
    enemy->SetActive(true);
    EXPECT_EQ(journal_, std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace dm::test
