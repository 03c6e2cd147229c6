// A card in the hand whose description is too small to be drawn (a phone held upright) shows
// its value large in the description's box and its kind's shape in the corner the value badge
// left; where the description fits, the face is as authored.
#include <map>
#include <string>

#include "FightFixture.h"
#include "app/LayoutReport.h"
#include "fight/CompactCardFace.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

class CompactCardFaceTest : public FightTest {
protected:
    // Each hand card's texts as drawn: node path below the card to drawn pixels.
    static std::map<std::string, std::map<std::string, float>> HandTexts() {
        WidgetLayout::Update();
        std::map<std::string, std::map<std::string, float>> out;
        for (const ShownText& t : ShownTexts())
            if (t.node.rfind("Card ", 0) == 0) {
                const auto slash = t.node.find('/');
                out[t.node.substr(0, slash)][t.node.substr(slash + 1)] = t.px;
            }
        return out;
    }
};

TEST_F(CompactCardFaceTest, APhonesHandShowsTheValueLargeWhereTheDescriptionWas) {
    struct Case {
        Vec2 screen;
        bool compact;
    } cases[] = {{{390, 844}, true}, {{720, 1280}, false}, {{1280, 720}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)));
        Engine::Get().Reset();
        Screen::SetSize(int(c.screen.x), int(c.screen.y));
        ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
        Tick(5 * kDrawFrames);
        Tick(2);
        ASSERT_EQ(HandSize(), 5u);
        const auto texts = HandTexts();
        ASSERT_EQ(texts.size(), 5u);
        for (const auto& [card, shown] : texts) {
            SCOPED_TRACE(card);
            SceneNode* node = World::Get().FindNode(card);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->GetComponent<CompactCardFace>()->Compact(), c.compact);
            EXPECT_EQ(shown.count("Description"), c.compact ? 0u : 1u);
            EXPECT_EQ(node->Find("ValueBack")->ActiveSelf(), !c.compact);
            ASSERT_TRUE(shown.count("Value"));
            ASSERT_TRUE(shown.count("Name"));
            if (c.compact) EXPECT_GE(shown.at("Value"), 1.3f * shown.at("Name")) << "the value reads first";
            const Vec2 kind = node->Find("KindIcon")->GetComponent<RectTransform>()->SizeDelta();
            EXPECT_EQ(kind.x, c.compact ? 92.0f : 64.0f);
        }
    }
}

// Drawn again where the description fits (the phone turned), a card is as authored again.
TEST_F(CompactCardFaceTest, ACardDrawnAgainWhereTheDescriptionFitsIsAsAuthored) {
    Screen::SetSize(390, 844);
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    Tick(5 * kDrawFrames);
    Tick(2);
    ASSERT_EQ(HandSize(), 5u);
    SceneNode* card = Live(State().hand).front();
    ASSERT_NE(card, nullptr);
    auto* face = card->GetComponent<CompactCardFace>();
    ASSERT_TRUE(face->Compact());
    Screen::SetSize(1280, 720);
    card->SetActive(false);
    card->SetActive(true);
    Tick(3);
    EXPECT_FALSE(face->Compact());
    EXPECT_TRUE(card->Find("ValueBack")->ActiveSelf());
    EXPECT_EQ(card->Find("Value")->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(70, 156));
    EXPECT_EQ(card->Find("Value")->GetComponent<Text>()->fontSize, 38);
    EXPECT_NE(face->GetProcessing(), NodeBehaviour::Processing::kEveryFrame) << "it rests once it has decided";
}

// Cards already in the hand when the window changes shape (a phone turned, a window resized)
// take the face of the new shape at once, not when they are next drawn.
TEST_F(CompactCardFaceTest, TheHandTakesTheNewShapesFaceWhenTheWindowChangesShape) {
    struct Turn {
        Vec2 before, after;
        bool compact;
    } turns[] = {{{390, 844}, {1280, 720}, false}, {{1280, 720}, {390, 844}, true}, {{844, 390}, {600, 960}, false}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::to_string(int(t.before.x)) + "x" + std::to_string(int(t.before.y)) + " turned to " +
                     std::to_string(int(t.after.x)) + "x" + std::to_string(int(t.after.y)));
        Engine::Get().Reset();
        Screen::SetSize(int(t.before.x), int(t.before.y));
        ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
        Tick(5 * kDrawFrames + 2);
        ASSERT_EQ(HandSize(), 5u);
        for (SceneNode* card : Live(State().hand)) ASSERT_NE(card->GetComponent<CompactCardFace>()->Compact(), t.compact);
        Screen::SetSize(int(t.after.x), int(t.after.y));
        Tick(3);
        const auto texts = HandTexts();
        for (SceneNode* card : Live(State().hand)) {
            SCOPED_TRACE(card->Name());
            EXPECT_EQ(card->GetComponent<CompactCardFace>()->Compact(), t.compact);
            EXPECT_EQ(card->Find("ValueBack")->ActiveSelf(), !t.compact);
            ASSERT_TRUE(texts.count(card->Name()));
            EXPECT_EQ(texts.at(card->Name()).count("Description"), t.compact ? 0u : 1u);
        }
    }
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace dm::test
