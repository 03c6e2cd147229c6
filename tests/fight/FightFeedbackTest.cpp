// Floating texts, the end-turn prompt and the small helpers of the shipped fight scene.
#include "FightFixture.h"
#include "core/Easing.h"
#include "fight/TextFeedback.h"
#include "platform/base/Time.h"

namespace dm::test {
namespace {

// A player's card of `type`, or else the enemy's pattern of the same number.
TextFeedback* Feedback(const char* node, Vec3 at, const char* value, Card::CardType type, bool player) {
    SceneNode* n = World::Get().CreateNode(node);
    n->SetPosition(at);
    auto* t = n->AddComponent<TextFeedback>();
    t->PlayFeedback(value, player ? FightKinds::Of(type) : FightKinds::Of(static_cast<AiPattern::AiPatternType>(type)),
                    player);
    return t;
}

TEST_F(FightSceneTest, PlayerAttackTextWaitsFliesToTheEnemyLabelThenShakesItsBar) {
    HUD* hud = HUD::Instance();
    State().enemy.hp -= 6;  // what the turn loop did before the text starts
    TextFeedback* text = Feedback("fx text", {0, 0, 0}, "6", Card::CardType::Attack, true);
    Handle<SceneNode> node(text->Node());
    EXPECT_EQ(text->text, "-6");
    EXPECT_EQ(text->fontSize, 7);
    EXPECT_EQ(text->alignment, TextAlignment::MiddleCenter);
    EXPECT_EQ(text->color, (Rgba{1, 0, 0, 1}));
    EXPECT_TRUE(Find("Board/Fx/AttackPlayer")->GetComponent<ParticleSystem>()->IsPlaying()) << "at once";
    const Vec3 end = hud->EnnemyTextLife()->Node()->Position();
    Tick(59);
    EXPECT_EQ(node->Position(), (Vec3{0, 0, 0})) << "waits 1 s";
    Tick(16);  // 1 s, then a quarter of a second of the 0.5 s flight
    EXPECT_NEAR(glm::distance(node->Position(), end * 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(node->LocalScale().x, MathTools::Easing::EaseOutExpo(0.5f), 1e-5f);
    EXPECT_EQ(hud->_ennemyProgressLifeBar->fillAmount, 1.0f) << "the bar waits for the text";
    EXPECT_TRUE(hud->_ennemyShakeManger->Shakes().empty());
    Tick(15);  // 1.5 s in all: landed
    EXPECT_FALSE(node) << "the text removes itself";
    EXPECT_EQ(hud->_ennemyProgressLifeBar->fillAmount, 64.0f / 70.0f);
    EXPECT_EQ(hud->EnnemyTextLife()->text, "64");
    EXPECT_EQ(hud->_ennemyShakeManger->Shakes().size(), 1u);
}

TEST_F(FightSceneTest, EnemyHealTextStartsAtTheIntentAndLandsAfterOneSecond) {
    HUD* hud = HUD::Instance();
    const Vec3 intent = Find("Board/Intent")->Position();
    TextFeedback* text = Feedback("text fx", intent, "4", Card::CardType::Heal, false);
    Handle<SceneNode> node(text->Node());
    EXPECT_EQ(text->text, "+4");
    EXPECT_EQ(text->color, (Rgba{0, 1, 0, 1}));
    Tick(29);
    EXPECT_EQ(node->Position(), intent) << "waits 0.5 s without a shake";
    // 29 + 31 = 60 frames: 0.5 s of waiting and 0.5 s of flight. Attack texts wait twice as long.
    Tick(31);
    EXPECT_FALSE(node);
    EXPECT_TRUE(Find("Board/Fx/HealEnnemy")->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(Find("Board/Fx/AttackEnnemy")->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(hud->_ennemyShakeManger->Shakes().empty());
}

TEST_F(FightSceneTest, EveryTextFliesToTheLifeItConcerns) {
    HUD* hud = HUD::Instance();
    struct Case { Card::CardType type; bool player; bool toEnnemy; const char* endFx; } cases[] = {
        {Card::CardType::Heal, true, false, "HealPlayer"},
        {Card::CardType::Trap, true, false, "HealPlayer"},
        {Card::CardType::Attack, false, false, nullptr},
        {static_cast<Card::CardType>(AiPattern::AiPatternType::Effect), false, true, "HealEnnemy"},
    };
    for (auto c : cases) {
        TextFeedback* text = Feedback("fx text", {1, 1, 0}, "3", c.type, c.player);
        Handle<SceneNode> node(text->Node());
        Text* label = c.toEnnemy ? hud->EnnemyTextLife() : hud->PlayerTextLife();
        bool shake = c.type == Card::CardType::Attack;
        Tick(shake ? 89 : 59);  // the last frame of the flight: 29 of its 30 frames
        ASSERT_TRUE(node);
        Vec3 expected = Vec3{1, 1, 0} + (label->Node()->Position() - Vec3{1, 1, 0}) * (29.0f / 30.0f);
        EXPECT_LT(glm::distance(node->Position(), expected), 1e-3f) << int(c.type);
        Tick();
        EXPECT_FALSE(node) << int(c.type);
        if (c.endFx) EXPECT_TRUE(Find(std::string("Board/Fx/") + c.endFx)->GetComponent<ParticleSystem>()->IsPlaying());
        else EXPECT_EQ(hud->_playerShakeManger->Shakes().size(), 1u);
    }
}

// The end screen shows the fight's last state: the numbers on their way when the fight ends,
// and the one of the blow that ended it, land at once instead of floating up behind it.
TEST_F(FightSceneTest, NoNumberFloatsOverTheEndScreen) {
    auto numbers = [] { return World::Get().FindObjectsOfType<TextFeedback>().size(); };
    HUD* hud = HUD::Instance();
    DrawWholeHand();

    // Won by the player's card, a second number still waiting from the card before.
    State().enemy.hp = 6;
    Feedback("fx text", {0, 0, 0}, "3", Card::CardType::Attack, true);
    ASSERT_TRUE(FightManager::OnCardPlayed(IntoHand("Strike")));
    Feedback("fx text", {0, 0, 0}, "6", Card::CardType::Attack, true);  // as the card released shows it
    ASSERT_TRUE(Find("Screens/Win")->ActiveSelf());
    EXPECT_EQ(hud->_ennemyShakeManger->Shakes().size(), 2u) << "both blows land with the end screen";
    Tick();
    EXPECT_EQ(numbers(), 0u);
    EXPECT_EQ(hud->EnnemyTextLife()->text, "0");

    // Lost to the enemy's blow, shown at its intent.
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    Tick();
    DrawWholeHand();
    State().player.hp = 1;
    Fight()->OnIaTurn();
    ASSERT_TRUE(Find("Screens/Lose")->ActiveSelf());
    EXPECT_EQ(HUD::Instance()->_playerShakeManger->Shakes().size(), 1u);
    Tick();
    EXPECT_EQ(numbers(), 0u);
    Tick(120);
    EXPECT_EQ(numbers(), 0u);
}

TEST_F(FightSceneTest, TextWithoutHudStillEndsAndRemovesItself) {
    World::Destroy(Find("HUD"));
    Tick();
    TextFeedback* text = Feedback("fx text", {0, 0, 0}, "5", Card::CardType::Attack, true);
    Handle<SceneNode> node(text->Node());
    // The same 1.5 s as with a HUD: the wait and the flight run their course even with no label to
    // fly to.
    Tick(90);
    EXPECT_FALSE(node);
    EXPECT_TRUE(log_.Has("Singleton<HUD> instance has been not found."));
}

TEST_F(FightSceneTest, EndTurnHighlightPulsesOnlyWithoutMana) {
    Image* highlight = At<Image>("HUD/EndTurn/Highlight");
    Tick();
    EXPECT_EQ(highlight->color.a, 0);
    State().mana -= 3;
    for (int i = 0; i < 130; ++i) {
        Tick();
        float t = float(std::fmod(Time::GameTime(), 2.0));
        ASSERT_NEAR(highlight->color.a, t <= 1 ? t : 2 - t, 1e-5f);
    }
    State().mana = State().baseMana;
    Tick();
    EXPECT_EQ(highlight->color.a, 0);
}

TEST_F(FightSceneTest, KeysEndTheTurnAndRedrawOnlyWhileTheirButtonShows) {
    DrawWholeHand();
    Key("space");
    Tick();
    EXPECT_FALSE(Find("HUD/EndTurn")->ActiveSelf());
    EXPECT_EQ(log_.Count("currentcard Drawn5"), 1);
    Key("e");
    Tick();
    Key("r");
    Tick();
    // The hand was discarded when the turn ended, so a second accepted end would log 0 cards.
    EXPECT_EQ(log_.Count("currentcard Drawn0"), 0) << "hidden buttons: the keys do nothing";
    EXPECT_FALSE(log_.Has("redraw"));
    // Waits out the enemy's turn and the five draws, after which the buttons are back.
    Tick(90 + 5 * kDrawFrames);
    Key("r");
    Tick();
    EXPECT_TRUE(log_.Has("redraw"));
    Key("e");
    Tick();
    EXPECT_TRUE(Find("HUD/EndTurn")->ActiveSelf()) << "ignored while the new hand arrives";
    Tick(5 * kDrawFrames);
    Key("e");
    Tick();
    EXPECT_FALSE(Find("HUD/EndTurn")->ActiveSelf());
}

TEST_F(FightSceneTest, SpeedControlScalesRealTimeNotGameTime) {
    Button* speed = At<Button>("HUD/Speed");
    Text* label = At<Text>("HUD/Speed/Label");
    EXPECT_EQ(label->text, "1\u00d7");
    // Each click goes one step through 1, 2, 3 and back to 1, so two clicks give 3.
    speed->Click();
    speed->Click();
    EXPECT_EQ(Time::TimeScale(), 3.0f);
    EXPECT_EQ(label->text, "3\u00d7");
    // 8 frames at three times the speed are 24/60 = 0.4 s of game time, enough for one card; at
    // normal speed it would take 24 frames.
    Tick(8);  // 0.4 s of game time in 8 frames of 1/60 s
    EXPECT_EQ(HandSize(), 1u);
    speed->Click();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    speed->Click();
    // The scene change is carried out during the next Tick, so the speed is read after it.
    SceneManager::LoadScene("MenuScene");
    Tick();
    EXPECT_EQ(Time::TimeScale(), 2.0f) << "the speed is the run's";
}

TEST_F(FightSceneTest, PileCountersFollowThePiles) {
    DrawWholeHand();
    Tick();  // the counters read the piles before the frame's draws
    // 13 cards less the 5 in hand. Ending the turn then moves those 5 to the discard pile.
    EXPECT_EQ(At<Text>("HUD/DrawPile/Count")->text, "8");
    EXPECT_EQ(At<Text>("HUD/DiscardPile/Count")->text, "0");
    EndTurnButton()->Click();
    Tick();
    EXPECT_EQ(At<Text>("HUD/DiscardPile/Count")->text, "5");
}

}  // namespace
}  // namespace dm::test
