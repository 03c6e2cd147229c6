// The card zoom through the pointer: a long press shows the card enlarged with its whole text
// and letting go puts it back in the hand; a press that moves is a drag, never a zoom; a mouse
// resting on a card shows it too.
#include "FightFixture.h"
#include "app/LayoutReport.h"
#include "fight/CardZoom.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

using A = PointerEvent::Action;

class CardZoomTest : public FightSceneTest {
protected:
    void SetUp() override {
        FightSceneTest::SetUp();
        DrawWholeHand();
        Tick(2);
        zoom_ = World::Get().FindObjectOfType<CardZoom>();
        ASSERT_NE(zoom_, nullptr);
        card_ = Live(State().hand).front();
        home_ = card_->GetComponent<CardController>()->CardStartingPosition();
    }
    // The zoomed card's description as the layout report reads it.
    const ShownText* ZoomedDescription() {
        WidgetLayout::Update();
        texts_ = ShownTexts();
        for (const ShownText& t : texts_)
            if (t.node == "CardZoom/View/Card/Description") return &t;
        return nullptr;
    }
    CardZoom* zoom_ = nullptr;
    SceneNode* card_ = nullptr;
    Vec3 home_;
    std::vector<ShownText> texts_;
};

TEST_F(CardZoomTest, ALongPressShowsTheCardWholeAndLettingGoPutsItBack) {
    const Vec2 at = ScreenOf(home_);
    Pointer(A::Move, at);
    Pointer(A::Down, at);
    Tick(10);
    EXPECT_EQ(zoom_->Shown(), nullptr) << "a sixth of a second is not a long press";
    Tick(15);
    ASSERT_EQ(zoom_->Shown(), card_);
    const ShownText* description = ZoomedDescription();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text, card_->GetComponent<SetCard>()->card->description);
    EXPECT_GE(description->px, 14.0f);
    const std::size_t hand = HandSize();
    const int mana = Player()->CurrentMana();
    Pointer(A::Up, at);
    Tick(40);
    EXPECT_EQ(zoom_->Shown(), nullptr);
    EXPECT_TRUE(card_->ActiveSelf()) << "not played";
    EXPECT_EQ(HandSize(), hand);
    EXPECT_EQ(Player()->CurrentMana(), mana);
    EXPECT_LT(glm::distance(card_->Position(), home_), 0.5f) << "back in its place";
}

TEST_F(CardZoomTest, APressThatMovesIsADragNeverAZoom) {
    const Vec2 at = ScreenOf(home_);
    Pointer(A::Move, at);
    Pointer(A::Down, at);
    Tick();
    for (int i = 1; i <= 30; ++i) {
        Pointer(A::Move, at + Vec2{0, 4.0f * static_cast<float>(i)});
        Tick();
        EXPECT_EQ(zoom_->Shown(), nullptr) << "frame " << i;
    }
    EXPECT_GT(ScreenOf(card_->Position()).y, at.y + 60) << "the card follows the pointer";
    // Held still again after moving: still a drag.
    Tick(30);
    EXPECT_EQ(zoom_->Shown(), nullptr);
    Pointer(A::Up, at + Vec2{0, 120});
    Tick();
}

TEST_F(CardZoomTest, AMouseRestingOnACardShowsItAndLeavingPutsItAway) {
    const Vec2 at = ScreenOf(home_);
    Pointer(A::Move, at + Vec2{2, 0});
    Tick();
    Pointer(A::Move, at);
    Tick(20);
    EXPECT_EQ(zoom_->Shown(), nullptr);
    Tick(15);
    EXPECT_EQ(zoom_->Shown(), card_) << "half a second on the card";
    Pointer(A::Move, {5, static_cast<float>(Screen::Height()) * 0.5f});
    Tick();
    EXPECT_EQ(zoom_->Shown(), nullptr);
}

// A tap leaves the finger's last place on the card: that is no mouse resting there.
TEST_F(CardZoomTest, ATapIsNoHover) {
    const Vec2 at = ScreenOf(home_);
    Pointer(A::Down, at);
    Tick();
    Pointer(A::Up, at);
    Tick(60);
    EXPECT_EQ(zoom_->Shown(), nullptr);
}

}  // namespace
}  // namespace dm::test
