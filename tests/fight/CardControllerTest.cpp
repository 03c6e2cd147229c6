// Handling the cards of the shipped fight scene with the pointer: hover, drag, release above or
// below the play line, the glide back and the play animation.
#include <cmath>

#include "FightFixture.h"
#include "core/Easing.h"

namespace dm::test {
namespace {

// Holds one hand card with its controller, resting place and the height of the play line. The
// tests drive it with world positions, which ScreenOf turns into pointer coordinates. A test that
// switches to another card must replace card, controller and rest together, since the helpers and
// expectations use all three.
class CardControllerTest : public FightSceneTest {
protected:
    void SetUp() override {
        FightSceneTest::SetUp();
        DrawWholeHand();
        card = CurrentFight::CardNode(State().hand[0]);
        controller = card->GetComponent<CardController>();
        // The resting place comes from the controller, not from the card's position, which changes
        // while it is hovered, dragged or gliding.
        rest = controller->CardStartingPosition();
        lineY = Find("Board/Line/PlayLine")->Position().y;
    }
    void MoveTo(Vec3 world) {
        Pointer(PointerEvent::Action::Move, ScreenOf(world));
        Tick();
    }
    // Hovers the card, presses it at its centre, drags it there to `to`, and releases.
    void DragAndRelease(Vec3 to) {
        MoveTo(card->Position());
        // The position is read again here because the hover has just raised the card. Pressing at
        // its centre leaves no offset between card and pointer, so the card is expected exactly at
        // the drag target.
        Pointer(PointerEvent::Action::Down, ScreenOf(card->Position()));
        Tick();
        Pointer(PointerEvent::Action::Move, ScreenOf(to));
        Tick();
        EXPECT_NEAR(card->Position().x, to.x, 1e-3f);
        EXPECT_NEAR(card->Position().y, to.y, 1e-3f);
        // Height alone is not enough: a card that is above the line but cannot be paid for must
        // leave the marker hidden.
        EXPECT_EQ(Find("Board/Line/Ghost")->ActiveSelf(), to.y > lineY && FightManager::WouldPlay(card))
            << "the marker shows only while a release would play the card";
        Pointer(PointerEvent::Action::Up, ScreenOf(to));
        Tick();
        EXPECT_FALSE(Find("Board/Line/Ghost")->ActiveSelf());
    }
    void Away() { MoveTo({0, 2.4f, 0}); }

    SceneNode* card = nullptr;
    CardController* controller = nullptr;
    Vec3 rest;
    float lineY = 0;
};

TEST_F(CardControllerTest, HoverRaisesAndGrowsOnceAndLeavingPutsItBack) {
    MoveTo(rest);
    EXPECT_NEAR(card->Position().y, rest.y + 0.3f, 1e-4f);
    EXPECT_NEAR(card->LocalScale().x, 1.2f, 1e-5f);
    // If the lift were repeated each frame, ten more frames would add another 3 units of height.
    Tick(10);
    EXPECT_NEAR(card->Position().y, rest.y + 0.3f, 1e-4f) << "only the first frame of a hover moves it";
    SceneNode* glow = card->Find("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->ActiveSelf());
    Away();
    EXPECT_EQ(card->Position(), rest);
    EXPECT_EQ(card->LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(glow->ActiveSelf()) << "the description panel hides when the pointer leaves";

    MoveTo(rest);
    ASSERT_TRUE(glow->ActiveSelf());
    EndTurnButton()->Click();  // discarded while hovered: the pointer never leaves it
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(CardControllerTest, ReleaseAboveTheLinePlaysSpinsAndShrinksTheCard) {
    const Card* data = card->GetComponent<SetCard>()->card;
    // Extra mana makes sure the card can be paid for; the amount is read afterwards so that the
    // expected cost is taken from the raised total.
    State().mana += 3;
    int mana = Player()->CurrentMana();
    DragAndRelease({rest.x, lineY + 1.0f, rest.z});
    EXPECT_EQ(Player()->CurrentMana(), mana - data->manaCost);
    EXPECT_EQ(Sounds("CardSide"), 1);
    EXPECT_TRUE(controller->IsPlayingAnimation());
    SceneNode* text = World::Get().FindNode("fx text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Position(), (Vec3{0, 0, 0}));

    // Later sizes are measured against this scale rather than 1, because the card may still be
    // enlarged from the hover.
    const Vec3 s0 = card->LocalScale();
    Tick(8);
    float turned = glm::degrees(glm::angle(card->LocalRotation()));
    // The release tick and these 8 make 9 frames. At 360 / 0.3 = 1200 degrees a second that is
    // 1200 * 9 / 60 = 180 degrees, half a turn.
    EXPECT_NEAR(turned, 1200.0f * 9 / 60, 0.5f) << "360 degrees in 0.3 s";
    // That makes 20 frames, past the 18 that a turn of 0.3 s needs, so the spin must have ended.
    Tick(11);
    EXPECT_NEAR(glm::angle(card->LocalRotation()), 0.0f, 1e-4f) << "one whole turn, then the rotation is restored";
    Tick(11);  // 30 frames since the release: half the shrink
    EXPECT_NEAR(card->LocalScale().x, s0.x * MathTools::Easing::EaseInQuart(0.5f), 1e-4f);
    EXPECT_TRUE(card->ActiveSelf());
    // Now 62 ticks after the release tick, just over the 60 that make up the 1 s shrink.
    Tick(32);
    EXPECT_FALSE(card->ActiveSelf()) << "gone after 1 s";
    EXPECT_EQ(CurrentFight::CardNode(State().hand[0]), card) << "a played card stays in the hand until the discard";
}

TEST_F(CardControllerTest, ReleaseBelowTheLineGlidesBackIn0_5Seconds) {
    const Vec3 release{rest.x + 0.6f, lineY - 0.6f, rest.z};
    DragAndRelease(release);
    EXPECT_EQ(Sounds("CardSide") + Sounds("NoMana"), 0) << "no sound below the line";
    EXPECT_EQ(Player()->CurrentMana(), 3);
    Away();  // from now on the glide aims at the resting place
    Tick(13);
    // 15 frames of the 0.5 s glide have run (the first in the frame of the release).
    Vec3 p = card->Position();
    // The glide is linear: released 0.6 to the side, the card is 0.3 away after 15 of its 30
    // frames.
    EXPECT_NEAR(p.x, Lerp(release.x, rest.x, 0.5f), 1e-3f);
    EXPECT_NEAR(p.y, Lerp(release.y, rest.y, 0.5f), 1e-3f);
    Tick(15);
    EXPECT_NEAR(card->Position().x, rest.x, 1e-5f);
    EXPECT_NEAR(card->Position().y, rest.y, 1e-5f);
    // The card has arrived after 30 frames; one more tick lets the controller leave its returning
    // state.
    Tick();
    EXPECT_FALSE(controller->IsReturning());
}

TEST_F(CardControllerTest, ReleaseAboveWithoutManaSoundsNoManaAndGlidesBack) {
    // Taking away exactly what the player has leaves nothing to spend.
    State().mana -= Player()->CurrentMana();
    // A card that costs nothing could be played even now, so one with a cost is needed. The last
    // match wins, and the assertion below stops the test if there was none.
    for (SceneNode* c : Live(State().hand))
        if (c->GetComponent<SetCard>()->card->manaCost > 0) card = c;
    controller = card->GetComponent<CardController>();
    rest = controller->CardStartingPosition();
    ASSERT_GT(card->GetComponent<SetCard>()->card->manaCost, 0);
    DragAndRelease({rest.x, lineY + 1.0f, rest.z});
    EXPECT_EQ(Sounds("NoMana"), 1);
    EXPECT_FALSE(controller->IsPlayingAnimation());
    EXPECT_TRUE(controller->IsReturning());
    Away();
    Tick(30);
    EXPECT_NEAR(card->Position().y, rest.y, 1e-5f);
    EXPECT_EQ(World::Get().FindNode("fx text"), nullptr);
}

TEST_F(CardControllerTest, PlainClickOnARaisedCardBelowTheLineReturnsIt) {
    MoveTo(rest);
    Pointer(PointerEvent::Action::Down, ScreenOf(rest));
    Tick();
    // Press and release share one point below the line, so this click counts as a release there
    // and starts a glide, even though nothing was dragged.
    Pointer(PointerEvent::Action::Up, ScreenOf(rest));
    Tick();
    EXPECT_TRUE(controller->IsReturning());
    EXPECT_FALSE(controller->IsPlayingAnimation());
    Tick(30);
    EXPECT_NEAR(card->Position().y, rest.y + 0.3f, 1e-5f) << "the pointer is still on it: back to the raised place";
}

TEST_F(CardControllerTest, SecondReleaseRestartsTheGlideFromItsPoint) {
    DragAndRelease({rest.x + 0.8f, lineY - 0.3f, rest.z});
    Tick(5);
    Pointer(PointerEvent::Action::Down, ScreenOf(card->Position()));
    Tick();
    // Read after the press has been handled and with the first glide unfinished, so this is the
    // point where the second glide must start.
    const Vec3 again = card->Position();
    Pointer(PointerEvent::Action::Up, ScreenOf(again));
    Tick();
    Away();
    // The release tick, the tick in Away and these 13 make 15 frames, half of a fresh 0.5 s glide.
    // Time carried over from the first glide would put the card nearer to its rest.
    Tick(13);
    EXPECT_NEAR(card->Position().x, Lerp(again.x, rest.x, 0.5f), 1e-3f);
    EXPECT_NEAR(card->Position().y, Lerp(again.y, rest.y, 0.5f), 1e-3f);
}

TEST_F(CardControllerTest, PlayedCardIgnoresThePointer) {
    State().mana += 3;
    DragAndRelease({rest.x, lineY + 1.0f, rest.z});
    ASSERT_TRUE(controller->IsPlayingAnimation());
    Vec3 at = card->Position();
    // A whole press, drag and release is sent at the card while its play animation runs; it must
    // neither move the card, start a glide nor play it a second time.
    Pointer(PointerEvent::Action::Down, ScreenOf(at));
    Tick();
    Pointer(PointerEvent::Action::Move, ScreenOf(at + Vec3{0.5f, -1.0f, 0}));
    Tick();
    Pointer(PointerEvent::Action::Up, ScreenOf(at + Vec3{0.5f, -1.0f, 0}));
    Tick();
    EXPECT_EQ(card->Position(), at);
    EXPECT_FALSE(controller->IsReturning());
    EXPECT_EQ(Sounds("CardSide"), 1);
}

// A flick: the press on the card, then the move and the release in one frame, wherever the
// pointer ends up. The card follows the pointer to the release, so the line decides.
TEST_F(CardControllerTest, AFlickReleasedAboveTheLinePlaysTheCardAndBelowReturnsIt) {
    const Card* data = card->GetComponent<SetCard>()->card;
    State().mana += 3;
    const int mana = Player()->CurrentMana();
    auto flick = [&](Vec3 to) {
        MoveTo(card->Position());
        Pointer(PointerEvent::Action::Down, ScreenOf(card->Position()));
        Tick();
        // Both events are queued before a single tick, so the card has no frame of its own between
        // the move and the release.
        Pointer(PointerEvent::Action::Move, ScreenOf(to));
        Pointer(PointerEvent::Action::Up, ScreenOf(to));
        Tick();
    };
    flick({rest.x + 0.4f, lineY - 0.5f, rest.z});
    EXPECT_TRUE(controller->IsReturning());
    EXPECT_EQ(Player()->CurrentMana(), mana);
    Away();
    // The glide needs 30 frames; 40 leave the card settled at its rest before the next flick picks
    // it up.
    Tick(40);
    EXPECT_NEAR(card->Position().y, rest.y, 1e-5f);

    flick({rest.x + 2.0f, lineY + 2.5f, rest.z});  // far from the card's place: off it at the release
    EXPECT_TRUE(controller->IsPlayingAnimation());
    // The cost is taken once over both flicks, as the first one left the mana unchanged.
    EXPECT_EQ(Player()->CurrentMana(), mana - data->manaCost);
    EXPECT_EQ(Sounds("CardSide"), 1);
}

}  // namespace
}  // namespace dm::test
