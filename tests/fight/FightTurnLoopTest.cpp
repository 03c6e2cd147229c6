// The turn loop on the shipped fight scene: draws, piles, mana, the enemy's turn and the ends.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FightFixture.h"
#include "platform/base/Trace.h"

namespace dm::test {
namespace {

TEST_F(FightSceneTest, DrawsOneCardEvery0_4SecondsLeftToRight) {
    EXPECT_TRUE(log_.Has("cardDraw5"));
    EXPECT_TRUE(log_.Has("CurrentDeckCount before draw : 13"));
    const Vec3 first = Find("Board/Hand/FirstCard")->Position();
    for (int k = 1; k <= 5; ++k) {
        // One tick short of the interval the hand must still hold k - 1 cards, and the very next
        // tick adds card k, so a draw that comes a single tick early or late fails here.
        Tick(kDrawFrames - 1);
        ASSERT_EQ(HandSize(), std::size_t(k - 1)) << "card " << k << " comes after " << 0.4 * k << " s, not before";
        Tick();
        ASSERT_EQ(HandSize(), std::size_t(k));
        SceneNode* card = CurrentFight::CardNode(State().hand.back());
        EXPECT_TRUE(card->ActiveSelf());
        // Each card lies 1.2 units to the right of the one before, counted from the FirstCard
        // anchor: card 1 sits on the anchor itself and card 3 at +2.4.
        Vec3 expected = first + Vec3{1.2f * float(k - 1), 0, 0};
        EXPECT_NEAR(card->Position().x, expected.x, 1e-5f);
        EXPECT_NEAR(card->Position().y, expected.y, 1e-5f);
        // Compared without tolerance: the place the card remembers as its start has to be the very
        // place it is dealt to.
        EXPECT_EQ(card->GetComponent<CardController>()->CardStartingPosition(), card->Position());
    }
    EXPECT_EQ(DeckSize(), 8u);
    EXPECT_EQ(DiscardSize(), 0u);
}

TEST_F(FightSceneTest, PilesCycleThroughTheDiscardWhenTheDeckRunsShort) {
    // With 13 cards, the first draw leaves 8 and the second 3, the first hand's 5 being in the
    // discard by then. After the second hand the discard holds 10, and 3 cards cannot fill a hand
    // of 5, so the discard goes back into the deck: 13 - 5 = 8, with an empty discard.
    struct Turn { std::size_t deck, discard; } afterDraw[] = {{8, 0}, {3, 5}, {8, 0}};
    for (auto [deck, discard] : afterDraw) {
        DrawWholeHand();
        ASSERT_EQ(HandSize(), 5u);
        EXPECT_EQ(DeckSize(), deck);
        EXPECT_EQ(DiscardSize(), discard);
        EXPECT_EQ(DeckSize() + DiscardSize() + HandSize(), 13u) << "every card is in exactly one pile";
        EndTurnButton()->Click();
        EXPECT_EQ(HandSize(), 0u);
        EXPECT_EQ(DiscardSize(), discard + 5);
        for (SceneNode* c : Live(State().discard)) EXPECT_FALSE(c->ActiveSelf());
        // The enemy's turn has to run out before the next pass, because the next hand only starts
        // to be drawn after it.
        Tick(90);
    }
    EXPECT_TRUE(log_.Has("CurrentDeckCount before draw : 3"));
}

TEST_F(FightSceneTest, EnemyTurnLasts1_5SecondsWithTheButtonsHidden) {
    DrawWholeHand();
    SceneNode* endTurn = Find("HUD/EndTurn");
    SceneNode* redraw = Find("HUD/Redraw");
    SceneNode* intent = Find("Board/Intent");
    // Spends two points first, since an untouched mana of 3 would pass the check below even if
    // nothing gave it back.
    State().mana -= 2;
    EndTurnButton()->Click();
    EXPECT_EQ(Sounds("endTurn"), 1);
    EXPECT_EQ(Player()->CurrentMana(), 3) << "mana back to baseMana";
    EXPECT_FALSE(endTurn->ActiveSelf());
    EXPECT_FALSE(redraw->ActiveSelf());
    EXPECT_FALSE(intent->ActiveSelf());
    EXPECT_NE(World::Get().FindNode("text fx"), nullptr) << "the enemy's text starts at once";
    // 89 of the 90 ticks that make 1.5 s: the buttons are still hidden and the pattern index has
    // not moved. Both change on the one tick that follows.
    Tick(89);
    EXPECT_FALSE(endTurn->ActiveSelf());
    EXPECT_EQ(Ennemy()->CurrentPatternIndex(), 0);
    Tick();
    EXPECT_TRUE(endTurn->ActiveSelf());
    EXPECT_TRUE(redraw->ActiveSelf());
    EXPECT_TRUE(intent->ActiveSelf());
    EXPECT_EQ(Ennemy()->CurrentPatternIndex(), 1);
    Tick(kDrawFrames);
    EXPECT_EQ(HandSize(), 1u) << "the next hand starts 0.4 s after the enemy's turn";
}

TEST_F(FightSceneTest, GoblinFirstStabsThenIntentShowsTheNextPattern) {
    Text* name = At<Text>("Board/Intent/Name");
    Text* value = At<Text>("Board/Intent/Value");
    EXPECT_EQ(name->text, "Stab");
    EXPECT_EQ(value->text, "- 9");
    EXPECT_EQ(value->color, (Rgba{1, 0, 0, 1}));
    EXPECT_EQ(At<Image>("Board/Intent/Art")->sprite, Assets::Load<Texture>("art/intents/attack.png"));
    int before = Player()->CurrentHp();
    DrawWholeHand();
    EndTurnButton()->Click();
    // No tick runs between the click and this check, so the stab lands inside the click and not at
    // the end of the enemy's 1.5 s.
    EXPECT_EQ(Player()->CurrentHp(), before - 9);
    Tick(90);
    // The second pattern is Random: it shows one of the others, drawn at random.
    int draws = 0;
    // rfind with position 0 matches only at the start of the line, so it is a prefix test that
    // leaves the rolled number free. The check asks for at least one roll and leaves their count
    // open.
    for (auto& line : log_.Texts(LogLevel::Info)) draws += line.rfind("rng pattern index ?", 0) == 0;
    EXPECT_GE(draws, 1);
    EXPECT_TRUE(name->text == "Stab" || name->text == "Lunge" || name->text == "Taunt") << name->text;
}

TEST_F(FightSceneTest, CardCostsItsManaOrSoundsNoMana) {
    // The steps share one mana pool that starts at 3, so their order matters: each manaAfter
    // builds on the row above.
    struct Step { const char* card; bool played; int manaAfter; } steps[] = {
        {"Fireball", true, 1},  // 3 - 2
        {"Hammer", false, 1},   // 1 - 2 < 0: refused
        {"Strike", true, 0},    // 1 - 1 = 0 is enough
        {"Dagger", true, 0},    // costs nothing
        {"Potion", false, 0},
    };
    int refusals = 0, plays = 0;
    for (auto s : steps) {
        EXPECT_EQ(PlayCard(s.card), s.played) << s.card;
        EXPECT_EQ(Player()->CurrentMana(), s.manaAfter) << s.card;
        (s.played ? plays : refusals)++;
        EXPECT_EQ(Sounds("NoMana"), refusals);
        EXPECT_EQ(Sounds("CardSide"), plays);
    }
    // Fireball takes 14, Strike 6 and Dagger 3, which leaves 47; the refused Hammer must have done
    // no damage.
    EXPECT_EQ(Ennemy()->CurrentHp(), 70 - 14 - 6 - 3);
}

TEST_F(FightSceneTest, RedrawCostsOneManaAndNeedsTwo) {
    DrawWholeHand();
    std::vector<SceneNode*> oldHand = Live(State().hand);
    State().mana -= 1;  // mana 2
    RedrawButton()->Click();
    EXPECT_TRUE(log_.Has("redraw"));
    EXPECT_EQ(Player()->CurrentMana(), 1);
    EXPECT_EQ(HandSize(), 0u);
    EXPECT_EQ(DiscardSize(), 5u);
    DrawWholeHand();
    EXPECT_EQ(HandSize(), 5u) << "a whole new hand";
    // The deck still held 8 cards after the first deal, enough for five new ones without the
    // discard, so none of the old hand can come back here.
    for (SceneNode* c : oldHand) EXPECT_FALSE(c->ActiveSelf());

    log_.Clear();
    EXPECT_FALSE(RedrawButton()->interactable) << "at mana 1 the button looks disabled";
    // Called directly because the disabled button would not let the click through; the method has
    // to refuse by itself. It logs "redraw" even when it refuses, so the missing "cardDraw5" is
    // what shows that no draw began.
    Fight()->DiscardCardsDrawnAndDraw();  // mana 1: refused
    EXPECT_TRUE(log_.Has("redraw"));
    EXPECT_EQ(Sounds("NoMana"), 1);
    EXPECT_EQ(Player()->CurrentMana(), 1);
    EXPECT_EQ(HandSize(), 5u);
    EXPECT_FALSE(log_.Has("cardDraw5"));
}

TEST_F(FightSceneTest, EndingTheTurnMidDrawKeepsTheLateCardsForTheNextHand) {
    Tick(2 * kDrawFrames);
    ASSERT_EQ(HandSize(), 2u);
    Fight()->OnIaTurn();  // the buttons wait for the whole hand; the turn loop itself does not
    EXPECT_EQ(DiscardSize(), 2u);
    Tick(3 * kDrawFrames);
    EXPECT_EQ(HandSize(), 3u) << "the routines already under way still bring their cards";
    // The rest of the enemy's 90 ticks. The three late cards are in hand by then, so the new turn
    // asks for 5 - 3 = 2.
    Tick(90 - 3 * kDrawFrames);
    EXPECT_TRUE(log_.Has("cardDraw2")) << "only what is missing up to 5";
    Tick(2 * kDrawFrames);
    EXPECT_EQ(HandSize(), 5u);
}

TEST_F(FightSceneTest, LethalAttackWinsResetsThePlayerAndHidesTheHand) {
    // The win must set life to 50, the third value here, which differs from both the 80 and the
    // 100 beside it, so the reset cannot be mistaken for life left alone.
    State().player = {80, 100, 50};
    DrawWholeHand();
    State().enemy.hp = 6;
    SceneNode* strike = IntoHand("Strike");
    const std::size_t held = HandSize();
    ASSERT_TRUE(FightManager::OnCardPlayed(strike));
    EXPECT_EQ(Ennemy()->CurrentHp(), 0);
    EXPECT_TRUE(log_.Has("fin du combat, victoire du joueur"));
    EXPECT_EQ(Player()->CurrentHp(), 50);
    EXPECT_EQ(Player()->CurrentMana(), 3);
    EXPECT_TRUE(Find("Screens/Win")->ActiveSelf());
    EXPECT_FALSE(Find("Screens/Lose")->ActiveSelf());
    ASSERT_GE(held, 5u);
    // The hand keeps its size through the win: its cards, the lethal Strike among them, are shrunk
    // to nothing where they are and do not go to the discard.
    ASSERT_EQ(Live(State().hand).size(), held);
    for (SceneNode* c : Live(State().hand)) EXPECT_EQ(c->LocalScale(), (Vec3{0, 0, 0}));
    // Without a game manager the fight stays on its screen.
    Tick(600);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "FightScene");
    EXPECT_TRUE(Find("Screens/Win")->ActiveSelf());
}

TEST_F(FightSceneTest, LethalTrapLosesAndResetsThePlayer) {
    // The vial costs its player 8 life, so this lands on exactly 0, which already counts as a
    // defeat.
    State().player.hp = 8;
    ASSERT_TRUE(PlayCard("PoisonVial"));
    EXPECT_TRUE(log_.Has("fin du combat, d\u00e9faite du joueur"));
    EXPECT_EQ(Player()->CurrentHp(), 60);
    EXPECT_TRUE(Find("Screens/Lose")->ActiveSelf());
    EXPECT_FALSE(Find("Screens/Win")->ActiveSelf());
}

// The trace tells what the lethal step left, and then what the end of the fight gave back.
TEST_F(FightSceneTest, TheTraceShowsTheLethalStepThenTheEndsReset) {
    // The lines show life below zero before the reset: the vial takes 8 from 5 and leaves -3,
    // Fireball takes 14 from 10 and leaves -4. Mana is paid first (3 - 1 or 3 - 2) and comes back
    // to 3 last.
    struct Case {
        const char* card;
        int playerHp, ennemyHp;
        std::vector<std::string> lines;
    } cases[] = {
        {"PoisonVial", 5, 70, {"mana 2", "life Player -3", "life Player 60", "mana 3"}},
        {"Fireball", 60, 10, {"mana 1", "life Ennemy -4", "life Player 60", "mana 3"}},
    };
    // The process id in the name keeps test processes that run at the same time from writing to
    // one file.
    const auto file = std::filesystem::temp_directory_path() / ("deckmarch-end-" + std::to_string(::getpid()) + ".jsonl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Each case ends its fight, so the next one needs a newly loaded scene with full mana and
        // no winner.
        ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
        Tick();
        State().player.hp = c.playerHp;
        State().enemy.hp = c.ennemyHp;
        ASSERT_TRUE(Trace::Open(file.string()));
        ASSERT_TRUE(PlayCard(c.card));
        Trace::Close();
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            if (j["event"] == "mana") lines.push_back("mana " + std::to_string(j["mana"].get<int>()));
            if (j["event"] == "life")
                lines.push_back("life " + j["who"].get<std::string>() + " " + std::to_string(j["hp"].get<int>()));
        }
        EXPECT_EQ(lines, c.lines);
    }
    std::filesystem::remove(file);
}

TEST_F(FightSceneTest, HealCardIsCappedAtMaxHp) {
    // 58 + 8 would be 66 and stops at 60. The last case starts above the maximum, and the heal
    // brings 70 down to 60 instead of leaving it there.
    struct Case { int hp, heal, expected; } cases[] = {{50, 8, 58}, {58, 8, 60}, {60, 3, 60}, {70, 3, 60}};
    for (auto c : cases) {
        State().player.hp = c.hp;
        State().spent.clear();  // each case plays its card anew
        ASSERT_TRUE(PlayCard(c.heal == 8 ? "Potion" : "Bandage"));
        EXPECT_EQ(Player()->CurrentHp(), c.expected) << c.hp << " + " << c.heal;
    }
}

}  // namespace
}  // namespace dm::test
