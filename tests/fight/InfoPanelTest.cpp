// The piles and the enemy's moves looked up through the pointer: a tap on a pile or on the enemy
// opens the panel over a fight that waits, a tap outside its box or BACK closes it, and a held
// card never opens it.
#include "FightFixture.h"
#include "fight/InfoPanel.h"
#include "menu/SettingsPanel.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {
namespace {

using A = PointerEvent::Action;

class InfoPanelTest : public FightSceneTest {
protected:
    void SetUp() override {
        FightSceneTest::SetUp();
        DrawWholeHand();
        Tick(2);
        info_ = World::Get().FindObjectOfType<InfoPanel>();
        ASSERT_NE(info_, nullptr);
    }
    // The centre of a widget on the screen.
    static Vec2 CentreOf(const std::string& path) {
        WidgetLayout::Update();
        for (const CanvasLayout& canvas : WidgetLayout::Canvases())
            for (const WidgetBox& box : canvas.boxes)
                if (box.node == Find(path)) {
                    const Vec3 world(box.toWorld * Vec4(box.rectMin + box.rectSize * 0.5f, 0, 1));
                    return canvas.InScreenPixels() ? Vec2(world) : ScreenOf(world);
                }
        ADD_FAILURE() << "no widget " << path;
        return {0, 0};
    }
    static std::string Body() { return At<Text>("Info/Sheet/Box/Body")->text; }
    static std::string Title() { return At<Text>("Info/Sheet/Box/Title")->text; }
    InfoPanel* info_ = nullptr;
};

TEST_F(InfoPanelTest, APileShowsItsCardsTheDrawPileByNameAndTheFightWaits) {
    Tap(CentreOf("HUD/DrawPile"));
    ASSERT_TRUE(info_->IsOpen());
    EXPECT_TRUE(Time::Paused()) << "the fight waits behind it";
    EXPECT_EQ(Title(), "Draw pile: " + std::to_string(DeckSize()) + " cards");
    std::vector<std::string> names;
    for (SceneNode* card : Live(State().deck)) names.push_back(card->GetComponent<SetCard>()->card->cardName);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    const std::string lines = Body();
    std::size_t at = 0;
    for (const std::string& name : names) {
        const std::size_t found = lines.find(name, at);
        EXPECT_NE(found, std::string::npos) << name << " listed, in name order";
        at = found == std::string::npos ? at : found;
    }
    Tap({4, 4});  // outside the box
    EXPECT_FALSE(info_->IsOpen());
    EXPECT_FALSE(Time::Paused());

    Tap(CentreOf("HUD/DiscardPile"));
    ASSERT_TRUE(info_->IsOpen());
    EXPECT_EQ(Title(), "Discard pile: 0 cards");
    EXPECT_EQ(Body(), "No cards.");
    Tap(CentreOf("Info/Sheet/Box/Back"));
    EXPECT_FALSE(info_->IsOpen());

    // The back key puts the sheet away first, and opens the settings only at its next press.
    auto* settings = World::Get().FindObjectOfType<SettingsPanel>();
    ASSERT_NE(settings, nullptr);
    Tap(CentreOf("HUD/DrawPile"));
    ASSERT_TRUE(info_->IsOpen());
    for (bool settingsOpen : {false, true}) {
        Key("escape");
        Tick();
        EXPECT_FALSE(info_->IsOpen());
        EXPECT_EQ(settings->IsOpen(), settingsOpen);
    }
}

TEST_F(InfoPanelTest, TheEnemyAndItsIntentShowItsMovesTheNextOneMarked) {
    for (const char* where : {"HUD/Anchors/Enemy/Tap", "HUD/Anchors/Intent/Tap"}) {
        SCOPED_TRACE(where);
        Tap(CentreOf(where));
        ASSERT_TRUE(info_->IsOpen());
        const std::string body = Body();
        EXPECT_NE(body.find("Life " + std::to_string(Ennemy()->CurrentHp())), std::string::npos) << body;
        const auto& moves = Ennemy()->PatternList();
        ASSERT_FALSE(moves.empty());
        for (const AiPattern& m : moves) EXPECT_NE(body.find(m.EffectName()), std::string::npos) << m.EffectName();
        EXPECT_NE(body.find("NEXT  " + moves.front().EffectName()), std::string::npos) << "the first move comes next";
        Tap(CentreOf("Info/Sheet/Box/Back"));
        EXPECT_FALSE(info_->IsOpen());
    }
}

TEST_F(InfoPanelTest, AHeldCardNeverOpensIt) {
    SceneNode* card = Live(State().hand).front();
    const Vec2 from = ScreenOf(card->GetComponent<CardController>()->CardStartingPosition());
    const Vec2 pile = CentreOf("HUD/DrawPile");
    Pointer(A::Move, from);
    Pointer(A::Down, from);
    Tick();
    Pointer(A::Move, pile);
    Tick();
    info_->ShowDrawPile();  // as a button under the held card would
    EXPECT_FALSE(info_->IsOpen());
    Pointer(A::Up, pile);
    Tick(2);
    EXPECT_FALSE(info_->IsOpen()) << "a card let go over a pile does not open it";
}

}  // namespace
}  // namespace dm::test
