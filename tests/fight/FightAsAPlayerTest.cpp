// The shipped fight played through the pointer and the keys as a person would, fast and clumsy:
// double presses, presses while the hand arrives, keys behind an end screen, refused plays.
#include "FightFixture.h"
#include "fight/CardAffordance.h"
#include "fight/TextFeedback.h"
#include "staging/StageManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

// Adds pointer gestures to the scene fixture. Each gesture is a chain of pointer events with a
// frame run after each one, so the game handles them one at a time as it would a real hand. A drag
// is split into Hold and Release, which lets a test look at the board, press keys or change the
// fight while the card is still held. The remaining helpers turn widgets and cards into points,
// spans or an order by cost.
class FightAsAPlayerTest : public FightSceneTest {
protected:
    using A = PointerEvent::Action;

    // The screen point at the middle of a widget.
    static Vec2 Middle(const std::string& path) { return ScreenOf(Find(path)->Position()); }
    void Click(Vec2 at) {
        Pointer(A::Move, at);
        Tick();
        Pointer(A::Down, at);
        Tick();
        Pointer(A::Up, at);
        Tick();
    }
    // Presses a card of the hand, drags it to `to` (a world point at the card's depth) and
    // keeps holding it.
    void Hold(SceneNode* card, Vec3 to) {
        // Takes the card's resting place, not its present position, so the press is aimed where
        // the card belongs in the hand.
        Vec3 from = card->GetComponent<CardController>()->CardStartingPosition();
        Pointer(A::Move, ScreenOf(from));
        Tick();
        Pointer(A::Down, ScreenOf(from));
        Tick();
        Pointer(A::Move, ScreenOf(to));
        Tick();
    }
    void Release(Vec3 at) {
        Pointer(A::Up, ScreenOf(at));
        Tick();
    }
    // Keeps the card's own x and z and goes 0.8 above the play line, a height at which letting go
    // counts as a play. The card's present x is used, so the point shifts if the card has moved
    // sideways.
    static Vec3 AboveTheLine(SceneNode* card) {
        return {card->Position().x, Find("Board/Line/PlayLine")->Position().y + 0.8f, card->Position().z};
    }
    static bool Shown(const std::string& path) { return Find(path)->ActiveInHierarchy(); }
    // The world x range a widget of a world canvas covers, as last laid out.
    static std::pair<float, float> WorldSpan(const SceneNode* node) {
        for (const CanvasLayout& canvas : WidgetLayout::Canvases())
            for (const WidgetBox& box : canvas.boxes)
                if (box.node == node) {
                    // Takes two opposite corners of the box into world space. The smaller x is
                    // returned first, because a transform may turn the box round. The boxes are
                    // those of the last layout, so call WidgetLayout::Update after moving
                    // something.
                    float a = (box.toWorld * Vec4(box.rectMin, 0, 1)).x;
                    float b = (box.toWorld * Vec4(box.rectMin + box.rectSize, 0, 1)).x;
                    return {std::min(a, b), std::max(a, b)};
                }
        // Marks the test as failed but lets it go on, with an empty span.
        ADD_FAILURE() << node->Name() << " is not laid out";
        return {0, 0};
    }
    static int Cost(SceneNode* card) { return card->GetComponent<SetCard>()->card->manaCost; }
    // The hand's cards, dearest first.
    static std::vector<SceneNode*> ByCost() {
        std::vector<SceneNode*> hand = Live(State().hand);
        // The stable sort leaves cards of equal cost in hand order, so a seeded hand gives the
        // same list each time. The front is the dearest card and the back the cheapest.
        std::stable_sort(hand.begin(), hand.end(), [](SceneNode* a, SceneNode* b) { return Cost(a) > Cost(b); });
        return hand;
    }
};

TEST_F(FightAsAPlayerTest, DoublePressedRedrawDrawsOneHand) {
    DrawWholeHand();
    const Vec2 redraw = Middle("HUD/Redraw");
    Click(redraw);
    Click(redraw);
    Key("r");
    Tick();
    // Two clicks and a key ask for a redraw, but only the first is taken: one log line, and mana
    // goes from 3 to 2 once.
    EXPECT_EQ(log_.Count("redraw"), 1);
    EXPECT_EQ(Player()->CurrentMana(), 2);
    EXPECT_FALSE(RedrawButton()->interactable) << "looks disabled while the new hand arrives";
    DrawWholeHand();
    EXPECT_EQ(HandSize(), 5u);
    // No card is lost or doubled by the redraw: the three piles together still hold all 13.
    EXPECT_EQ(DeckSize() + DiscardSize() + HandSize(), 13u);
    EXPECT_TRUE(RedrawButton()->interactable);
}

TEST_F(FightAsAPlayerTest, EndTurnWaitsForTheHandAndNoCardPlaysInTheEnemysTurn) {
    // Long enough for part of the hand only, so both requests to end the turn come while cards are
    // still arriving.
    Tick(2 * kDrawFrames);
    Click(Middle("HUD/EndTurn"));
    Key("space");
    Tick();
    EXPECT_FALSE(log_.Has("currentcard Drawn2")) << "ignored while cards are on their way";
    EXPECT_TRUE(Shown("HUD/EndTurn"));
    DrawWholeHand();
    ASSERT_EQ(HandSize(), 5u);

    // A card held while the turn ends by key is not played when it is let go in the enemy's turn.
    SceneNode* held = CurrentFight::CardNode(State().hand[0]);
    Hold(held, AboveTheLine(held));
    Key("space");
    Tick();
    ASSERT_FALSE(Shown("HUD/EndTurn"));
    const int ennemyLife = Ennemy()->CurrentHp();
    Release(AboveTheLine(held));
    // A play that does not go through the pointer is refused as well in this phase.
    EXPECT_FALSE(PlayCard("Strike"));
    EXPECT_EQ(Ennemy()->CurrentHp(), ennemyLife);
    EXPECT_EQ(Player()->CurrentMana(), 3);
    EXPECT_EQ(Sounds("CardSide"), 0);
}

TEST_F(FightAsAPlayerTest, EndScreensStopTheFight) {
    struct Case { const char* what; bool won; const char* screen; };
    for (Case c : {Case{"defeat", false, "Screens/Lose"}, Case{"victory", true, "Screens/Win"}}) {
        // Each end is played in a freshly set up fight, so the defeat leaves nothing behind for
        // the victory.
        SetUp();
        DrawWholeHand();
        if (c.won) {
            // Low enough for one attack card from the hand to win the fight.
            State().enemy.hp = 2;
            SceneNode* attack = nullptr;  // the seeded hand holds one the mana pays for
            for (SceneNode* n : Live(State().hand))
                if (const Card* k = n->GetComponent<SetCard>()->card; k->type == Card::CardType::Attack && k->manaCost <= 3)
                    attack = n;
            ASSERT_NE(attack, nullptr);
            Hold(attack, AboveTheLine(attack));
            Release(AboveTheLine(attack));
            Tick(90);  // its text lands
        } else {
            // 4 - 9 is below 0, which also lets the life label be checked: it must read 0, not -5.
            State().player.hp = 4;  // the goblin stabs for 9
            Key("space");
            Tick();
        }
        ASSERT_TRUE(Shown(c.screen)) << c.what;
        EXPECT_FALSE(Shown("Tutorial/Overlay")) << c.what << ": the tutorial, never walked through, closes";
        EXPECT_EQ(StageManager::Instance()->CurrentStage(), nullptr) << c.what;
        Tick(90);  // the enemy's text lands after the end; the player was reset for the next fight by then
        if (!c.won) EXPECT_EQ(At<Text>("HUD/PlayerPanel/LifeBar/Life")->text, "0") << "the screen keeps the end's life";
        EXPECT_TRUE(Shown(std::string(c.screen) + "/Panel/PlayAgain")) << "a fight without a map offers another";
        EXPECT_FALSE(Shown("Board/Intent")) << c.what;
        // Taken once the late text has landed, so any later change must come from the keys and
        // clicks below.
        const int life = Player()->CurrentHp(), mana = Player()->CurrentMana();
        log_.Clear();
        // Several rounds, because one refused press would not show that the keys stay dead.
        for (int i = 0; i < 4; ++i) {
            for (const char* key : {"space", "e", "r"}) Key(key);
            Click(Middle("HUD/EndTurn"));
        }
        // A long wait, so that something started by a press but delayed would still show up in the
        // log.
        Tick(5 * 60);
        EXPECT_FALSE(log_.Has("currentcard Drawn0")) << c.what << ": no key or button ends a turn";
        EXPECT_FALSE(log_.Has("redraw")) << c.what;
        EXPECT_FALSE(log_.Has("cardDraw5")) << c.what << ": no new hand";
        // The log was cleared after the first end, so a sum of 0 means that neither end was
        // announced a second time.
        EXPECT_EQ(log_.Count("fin du combat, d\u00e9faite du joueur") + log_.Count("fin du combat, victoire du joueur"), 0);
        EXPECT_EQ(Player()->CurrentHp(), life) << c.what;
        EXPECT_EQ(Player()->CurrentMana(), mana) << c.what;
        EXPECT_EQ(Ennemy()->CurrentPatternIndex(), 0) << c.what;
        EXPECT_FALSE(Shown("Board/Intent")) << c.what << ": the next intent stays hidden";
        // Moves the pointer onto each card's resting place and away again. Hovering must not bring
        // back the scale of a card that was hidden by setting its scale to zero.
        for (SceneNode* card : Live(State().hand)) {
            Pointer(A::Move, ScreenOf(card->GetComponent<CardController>()->CardStartingPosition()));
            Tick();
            Pointer(A::Move, {1, 1});
            Tick();
            EXPECT_EQ(card->LocalScale(), Vec3(0)) << c.what << ": a card of the hidden hand stays hidden";
        }
        const std::string ennemyLabel = At<Text>("HUD/EnemyPanel/LifeBar/Life")->text;
        if (c.won) EXPECT_EQ(ennemyLabel, "0") << "life below 0 reads 0";

        // Middle is no use here: it passes the position through ScreenOf, which expects a world
        // point.
        Click(Vec2(Find(std::string(c.screen) + "/Panel/PlayAgain")->Position()));  // a screen widget: pixels
        Tick(60);
        ASSERT_NE(Fight(), nullptr) << c.what;
        EXPECT_FALSE(Fight()->IsFightOver()) << c.what << ": a new fight";
        EXPECT_FALSE(Shown(c.screen)) << c.what;
    }
}

TEST_F(FightAsAPlayerTest, RefusedPlayShowsWhyAndTheMarkerTellsWhereAPlayCounts) {
    DrawWholeHand();
    SceneNode* lightning = ByCost().front();
    // The test later leaves the player one mana short of this cost, which for a free card would
    // mean -1.
    ASSERT_GE(Cost(lightning), 1) << "the seeded hand holds a card that costs mana";
    auto* look = lightning->GetComponent<CardAffordance>();
    EXPECT_FALSE(look->shade->ActiveSelf()) << "3 mana pays for any card";

    // Below the line no release would play: no marker. Above it with the mana: the marker.
    Hold(lightning, lightning->Position() + Vec3{0.2f, 0.1f, 0});
    EXPECT_FALSE(Shown("Board/Line/Ghost"));
    // Straight up and to either side, since a card moved sideways may cover one of the marker's
    // labels. A label may be hidden, but one that shows must be clear of the card, and at least
    // one must show.
    for (float sideways : {0.0f, -1.2f, 1.2f}) {
        Pointer(A::Move, ScreenOf(AboveTheLine(lightning) + Vec3{sideways, 0, 0}));
        Tick();
        EXPECT_TRUE(Shown("Board/Line/Ghost"));
        // Refreshes the boxes that WorldSpan reads, so they match where the card is now.
        WidgetLayout::Update();
        const auto [cardMin, cardMax] = WorldSpan(lightning);
        int readable = 0;
        for (const char* label : {"Board/Line/Ghost/LeftLabel", "Board/Line/Ghost/RightLabel"}) {
            if (!Shown(label)) continue;
            ++readable;
            const auto [min, max] = WorldSpan(Find(label));
            // Two ranges are apart when one ends before the other begins; touching edges are
            // allowed.
            EXPECT_TRUE(max <= cardMin || min >= cardMax) << label << " lies under the held card, moved " << sideways;
        }
        EXPECT_GE(readable, 1) << "moved " << sideways;
    }
    const Vec3 below = lightning->GetComponent<CardController>()->CardStartingPosition();
    Pointer(A::Move, ScreenOf(below));
    Tick();
    EXPECT_FALSE(Shown("Board/Line/Ghost"));
    Release(below);
    Tick(40);
    ASSERT_TRUE(lightning->ActiveSelf()) << "released below the line: back in the hand";

    // Leaves exactly one mana less than the card costs. With 3 mana and a cost of 2, it takes off
    // 3 - 2 + 1 = 2 and leaves 1.
    State().mana -= Player()->CurrentMana() - Cost(lightning) + 1;
    Tick();
    EXPECT_TRUE(look->shade->ActiveSelf()) << "dimmed when the mana does not pay for it";
    EXPECT_EQ(look->costBadge->color, look->unaffordableColor);

    Hold(lightning, AboveTheLine(lightning));
    EXPECT_FALSE(Shown("Board/Line/Ghost")) << "a release would be refused";
    Release(AboveTheLine(lightning));
    EXPECT_EQ(Sounds("NoMana"), 1);
    EXPECT_TRUE(Shown("HUD/PlayerPanel/NoMana")) << "the refusal shows without sound";
    {
        const Vec2 message = ScreenOf(Find("HUD/PlayerPanel/NoMana")->Position());
        const Vec2 release = ScreenOf(AboveTheLine(lightning));
        EXPECT_NEAR(message.x, release.x, 0.25f * static_cast<float>(Screen::Width())) << "beside where the card was let go";
        // Screen y grows upwards here, so the larger value is the higher one.
        EXPECT_GT(message.y, release.y) << "above it";
        EXPECT_LT(message.y - release.y, 0.25f * static_cast<float>(Screen::Height()));
    }
    EXPECT_GT(At<Text>("HUD/PlayerPanel/ManaNumber")->color.r, 0.8f) << "the mana number flashes red";
    Tick(90);
    EXPECT_FALSE(Shown("HUD/PlayerPanel/NoMana"));
}

TEST_F(FightAsAPlayerTest, ACardLetGoOutsideTheWindowLeavesThePointer) {
    DrawWholeHand();
    SceneNode* card = ByCost().back();  // one the mana pays for
    const Vec3 home = card->GetComponent<CardController>()->CardStartingPosition();
    Hold(card, home + Vec3{0, 0.4f, 0});
    // The x of -40 is outside the window, while the y is that of the hand, so this release must
    // not count as a play.
    Pointer(A::Up, {-40, ScreenOf(home).y});  // below the line, off the window's side
    Tick();
    // No button is down any more. If the release had been missed, the card would follow the
    // pointer above the line.
    Pointer(A::Move, ScreenOf(AboveTheLine(card)));
    Tick(40);
    EXPECT_LT(std::abs(card->Position().y - home.y), 0.5f) << "back in the hand, not on the pointer";
    EXPECT_FALSE(Shown("Board/Line/Ghost"));
    EXPECT_EQ(Sounds("CardSide"), 0);
}

TEST_F(FightAsAPlayerTest, QuickPlaysStackTheirTextsAndANewCardIsFilledOnItsFirstFrame) {
    // Stops one frame short of the first draw, so the next Tick is the very frame in which the
    // card appears. No further frame runs before its name is read.
    Tick(kDrawFrames - 1);
    const std::string before = At<Text>("HUD/DrawPile/Count")->text;
    Tick();
    ASSERT_EQ(HandSize(), 1u);
    SceneNode* card = CurrentFight::CardNode(State().hand[0]);
    EXPECT_EQ(card->Find("Name")->GetComponent<Text>()->text, card->GetComponent<SetCard>()->card->cardName)
        << "filled in the frame it is drawn";
    EXPECT_EQ(At<Text>("HUD/DrawPile/Count")->text, std::to_string(DeckSize())) << "was " << before;

    DrawWholeHand();
    std::vector<SceneNode*> cheapest = ByCost();
    // The hand is sorted dearest first, so places 3 and 4 of five are the two cheapest. Together
    // they must fit in 3 mana, or the second play would be refused.
    ASSERT_LE(Cost(cheapest[3]) + Cost(cheapest[4]), 3);
    // The second card is played without waiting, so the first card's text is still on screen when
    // the second appears.
    for (SceneNode* c : {cheapest[4], cheapest[3]}) {
        Hold(c, AboveTheLine(c));
        Release(AboveTheLine(c));
    }
    std::vector<float> heights;
    for (TextFeedback* t : World::Get().FindObjectsOfType<TextFeedback>()) heights.push_back(t->Node()->Position().y);
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_GT(std::abs(heights[0] - heights[1]), 0.6f) << "each text keeps its own line";
}

}  // namespace
}  // namespace dm::test
