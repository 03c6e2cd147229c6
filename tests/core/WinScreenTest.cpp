/*
 * Checks that the win scene shows the current campaign's figures and that its menu button leads
 * back to the menu. The first test fills the shared CampaignStats before loading the scene, then
 * changes and resets it to see the labels follow on the next tick. The second sends a real press
 * and release and follows the scene changes.
 */
#include "EngineFixture.h"
#include "core/CampaignStats.h"
#include "core/CampaignStatsDisplay.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace dm::test {
namespace {

class WinScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
    }
    // A missing label becomes "(none)", which fails the comparison instead of dereferencing null.
    // The parameter is written dm::Text because this function's name hides the type inside the
    // class.
    static std::string Text(const Handle<dm::Text>& label) { return label.Get() ? label.Get()->text : "(none)"; }
};

TEST_F(WinScreenTest, ShowsWhatTheCampaignTookAndFollowsItsChanges) {
    CampaignStats& stats = CampaignStats::Current();
    stats.fightsWon = 9;
    stats.fightsLost = 2;
    stats.turns = 41;
    stats.cardsPlayed = 118;
    // Two entries feed two labels: 2 cards chosen, and a deck of 13 + 2 = 15.
    stats.deckAdditions = {"data/rewards/cards/Spear.json", "data/rewards/cards/Herbs.json"};
    ASSERT_TRUE(SceneManager::LoadNow("WinScene"));
    Tick();
    auto* display = World::Get().FindObjectOfType<CampaignStatsDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(Text(display->fightsWonLabel), "9");
    EXPECT_EQ(Text(display->fightsLostLabel), "2");
    EXPECT_EQ(Text(display->turnsLabel), "41");
    EXPECT_EQ(Text(display->cardsPlayedLabel), "118");
    EXPECT_EQ(Text(display->cardsChosenLabel), "2");
    EXPECT_EQ(Text(display->deckSizeLabel), "15") << "the 13 starting cards and the 2 chosen";

    ++stats.cardsPlayed;
    Tick();
    EXPECT_EQ(Text(display->cardsPlayedLabel), "119");

    CampaignStats::Reset();
    EXPECT_EQ(CampaignStats::Current(), CampaignStats{});
    Tick();
    EXPECT_EQ(Text(display->fightsWonLabel), "0");
}

TEST_F(WinScreenTest, MenuButtonGoesBackToTheMenuThroughTheLoadingScreen) {
    ASSERT_TRUE(SceneManager::LoadNow("WinScene"));
    Tick();
    SceneNode* button = World::Get().FindNode("Menu Button");
    ASSERT_NE(button, nullptr);
    Vec2 at(button->Position().x, button->Position().y);
    Pointer(PointerEvent::Action::Down, at);
    Tick();
    Pointer(PointerEvent::Action::Up, at);
    Tick();
    // The tick before this one handles the release; this one lets the requested change of scene
    // happen.
    Tick();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    Tick(kLoadingFrames);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MenuScene");
}

}  // namespace
}  // namespace dm::test
