// Every text the shipped scenes show, as the layout report reads it, on a phone held upright
// (390 x 844 points), a larger one and a desktop, at the player's text sizes: no text a player
// reads below 12 points (the cost and value badges of a card below 10), and no two texts of one
// canvas over each other.
#include <string>
#include <vector>

#include "fight/CurrentFight.h"
#include "EngineFixture.h"
#include "app/LayoutReport.h"
#include "deckmarch.h"
#include "fight/InfoPanel.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

struct Case {
    Vec2 screen;
    float textSize;
};

bool IsBadge(const ShownText& t) {
    return t.node.ends_with("/Cost/Number") || t.node.ends_with("/Value");
}

bool Overlap(const ShownText& a, const ShownText& b) {
    const float slack = 1;
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > slack &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > slack;
}

class ShownTextTest : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(static_cast<int>(GetParam().screen.x), static_cast<int>(GetParam().screen.y));
        Text::SetInterfaceScale(GetParam().textSize);
    }

    // Reads what the screen shows now and checks it; `where` names the moment.
    void Check(const std::string& where) {
        SCOPED_TRACE(where);
        WidgetLayout::Update();
        const std::vector<ShownText> texts = ShownTexts();
        EXPECT_FALSE(texts.empty());
        for (const ShownText& t : texts)
            EXPECT_GE(t.px, IsBadge(t) ? 9.95f : 11.95f) << t.node << " \"" << t.text << "\"";
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].canvas >= 0 && texts[i].canvas == texts[j].canvas)
                    EXPECT_FALSE(Overlap(texts[i], texts[j])) << texts[i].node << " \"" << texts[i].text << "\" over "
                                                              << texts[j].node << " \"" << texts[j].text << "\"";
    }
};

TEST_P(ShownTextTest, ShippedScenesAreReadable) {
    ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
    Tick(60);
    Check("the menu");

    ASSERT_TRUE(SceneManager::LoadNow("MapScene"));
    Tick(70);
    Check("the map's welcome");
    World::Get().FindNode("Welcome")->SetActive(false);
    World::Get().FindNode("Greenhollow")->GetComponent<TerritoryStateMachine>()->SetStateSelected();
    Tick(180);  // the camera's flight
    Check("an island selected, its enemies named");
    World::Get().FindObjectOfType<DeckViewer>()->Open();
    Tick(2);
    Check("the deck's cards");

    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    Tick(150);  // the hand dealt, the tutorial's first panel up
    Check("a fight");
    {
        // Each topic of the tutorial over its controls, as NEXT brings it.
        SceneNode* overlay = World::Get().FindNode("Tutorial")->Find("Overlay");
        const bool shown = overlay->ActiveSelf();
        overlay->SetActive(true);
        const std::vector<SceneNode*> topics = overlay->Children();
        for (SceneNode* topic : topics) topic->SetActive(topic->Name() == "Controls");
        for (SceneNode* topic : topics) {
            if (topic->Name() == "Controls") continue;
            topic->SetActive(true);
            Tick();
            Check("the tutorial's " + topic->Name());
            topic->SetActive(false);
        }
        overlay->SetActive(shown);
    }
    {
        SceneNode* card = nullptr;
        for (SceneNode* c : CurrentFight::Nodes(CurrentFight::State().hand)) card = c;
        ASSERT_NE(card, nullptr);
        const Vec2 at(Camera::Main()->WorldToScreenPoint(card->Position()));
        Pointer(PointerEvent::Action::Move, at);
        Pointer(PointerEvent::Action::Down, at);
        Tick(30);
        ASSERT_TRUE(World::Get().FindNode("CardZoom")->Find("View")->ActiveSelf());
        Check("a card held: its zoom");
        Pointer(PointerEvent::Action::Up, at);
        Tick();
    }
    Key("escape");
    Tick(2);
    Check("the settings open over the fight");
    Key("escape");
    Tick(2);
    InfoPanel* info = World::Get().FindObjectOfType<InfoPanel>();
    ASSERT_NE(info, nullptr);
    info->ShowDrawPile();
    Tick(2);
    Check("the draw pile's cards");
    info->ShowEnemyMoves();
    Tick(2);
    Check("the enemy's moves");
    info->Close();

    ASSERT_TRUE(SceneManager::LoadNow("WinScene"));
    Tick(60);
    Check("the victory screen");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShownTextTest,
                         ::testing::Values(Case{{390, 844}, 1.0f}, Case{{720, 1280}, 1.0f}, Case{{1280, 720}, 1.0f}, Case{{390, 844}, 1.5f},
                                           Case{{720, 1280}, 1.5f}, Case{{1280, 720}, 1.5f}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.screen.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.screen.y)) + "_at_" +
                                    std::to_string(static_cast<int>(info.param.textSize * 100));
                         });

}  // namespace
}  // namespace dm::test
