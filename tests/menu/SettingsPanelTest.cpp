// The settings panel of the shipped map and fight scenes, pressed as a player would.
#include "fight/CurrentFight.h"
#include "WidgetFixture.h"
#include "audio/AudioManager.h"
#include "fight/Deck.h"
#include "fx/Motion.h"
#include "fight/FightManager.h"
#include "map/GameManager.h"
#include "menu/PlayerSettings.h"
#include "menu/SettingsPanel.h"

namespace dm::test {
namespace {

// Presses go through the scene's own widgets. A test calls Load first, since that sets the panel
// pointer the tests read.
class SettingsPanelTest : public WidgetTest {
protected:
    // May be called again for another scene, which replaces the pointer. A failed ASSERT leaves
    // this helper but not the test that called it.
    void Load(const char* scene) {
        ASSERT_TRUE(SceneManager::LoadNow(scene));
        Tick();
        settings = World::Get().FindNode("Settings")->GetComponent<SettingsPanel>();
        ASSERT_NE(settings, nullptr);
    }
    static SceneNode* Find(const std::string& path) { return World::Get().FindNode("Settings")->Find(path); }
    void Press(const std::string& path) {
        // The press before may have just opened the panel, with no Tick by the test since; the
        // boxes are laid out afresh before their place is read.
        WidgetLayout::Update();
        Rect2 r = WorldRect(Find(path));
        Tap((r.min + r.max) * 0.5f);
    }
    static std::string Shown(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }

    SettingsPanel* settings = nullptr;
};

TEST_F(SettingsPanelTest, EscapeAndTheGearOpenItAndTheFightStandsStillBehind) {
    Load("FightScene");
    Key("escape");
    Tick();
    EXPECT_TRUE(settings->IsOpen());
    // Taken with the panel open, so the 120 frames below must add nothing to it.
    const double gameTime = Time::GameTime();
    const std::size_t hand = CurrentFight::State().hand.size();
    Tick(120);
    EXPECT_EQ(Time::GameTime(), gameTime) << "game time stands still";
    EXPECT_EQ(CurrentFight::State().hand.size(), hand) << "no card is drawn behind the panel";
    Key("escape");
    Tick();
    EXPECT_FALSE(settings->IsOpen());
    // The clock is compared after one more frame with the panel closed.
    Tick();
    EXPECT_GT(Time::GameTime(), gameTime);

    // The hand drawn, the turn's keys mashed behind the panel do nothing.
    Tick(5 * 24);
    Key("escape");
    Tick();
    // Read with the panel open, as the value the three keys must leave alone.
    const int mana = FightManager::MainChar()->CurrentMana();
    for (const char* key : {"space", "e", "r"}) {
        Key(key);
        Tick();
    }
    EXPECT_EQ(FightManager::MainChar()->CurrentMana(), mana);
    // Both counts must be zero, not merely unchanged, so the earlier frames may not have logged
    // these lines either.
    EXPECT_EQ(log_.Count("redraw"), 0);
    EXPECT_EQ(log_.Count("currentcard Drawn5"), 0) << "no end of turn";
    Key("escape");
    Tick();

    // The same panel by pointer: Gear opens it and Resume closes it, both taking effect without a
    // Tick by the test.
    Press("Gear");
    EXPECT_TRUE(settings->IsOpen());
    Press("Panel/Box/Resume");
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_FALSE(Time::Paused());
}

TEST_F(SettingsPanelTest, VolumesStepWithinTheirRangeAndStayForTheRun) {
    Load("FightScene");
    Press("Gear");
    EXPECT_EQ(Shown("Panel/Box/Music/Value"), "100%");
    Press("Panel/Box/Music/Louder");
    EXPECT_EQ(Shown("Panel/Box/Music/Value"), "100%") << "no louder than full";
    // Each press takes off a tenth: 100, 90, 80, 70.
    for (int i = 0; i < 3; ++i) Press("Panel/Box/Music/Quieter");
    EXPECT_EQ(Shown("Panel/Box/Music/Value"), "70%");
    EXPECT_NEAR(AudioManager::LayerVolume(AudioLayers::pauseMusic), 0.7f, 1e-5f) << "both music layers";
    // The tenth press reaches 0%; the last two must not take it below.
    for (int i = 0; i < 12; ++i) Press("Panel/Box/Sound/Quieter");
    EXPECT_EQ(Shown("Panel/Box/Sound/Value"), "0%") << "no quieter than silent";
    EXPECT_EQ(AudioManager::LayerVolume(AudioLayers::gameSound), 0.0f);

    // The new scene brings its own panel, so the values must come from outside it.
    Load("MapScene");
    Key("escape");
    Tick();
    EXPECT_EQ(Shown("Panel/Box/Music/Value"), "70%") << "another scene shows the run's values";
    EXPECT_EQ(Shown("Panel/Box/Sound/Value"), "0%");
}

TEST_F(SettingsPanelTest, SpeedCyclesAndTheFightsOwnButtonFollows) {
    Load("FightScene");
    Press("Gear");
    Press("Panel/Box/Speed/Cycle");
    EXPECT_EQ(Time::TimeScale(), 2.0f);
    EXPECT_EQ(Shown("Panel/Box/Speed/Cycle/Label"), "2\u00d7");
    // The HUD label is read a frame later, unlike the panel's own label above.
    Tick();
    EXPECT_EQ(World::Get().FindNode("HUD")->Find("Speed/Label")->GetComponent<Text>()->text, "2\u00d7");
}

TEST_F(SettingsPanelTest, TextSizeCyclesAndReducedMotionAndColourCuesToggle) {
    Load("FightScene");
    Press("Gear");
    EXPECT_EQ(Shown("Panel/Box/TextSize/Cycle/Label"), "100%");
    // Three presses go once round the sizes and end at 100% again, where they began.
    for (const auto& [label, scale] : {std::pair{"125%", 1.25f}, {"150%", 1.5f}, {"100%", 1.0f}}) {
        Press("Panel/Box/TextSize/Cycle");
        EXPECT_EQ(Shown("Panel/Box/TextSize/Cycle/Label"), label);
        EXPECT_FLOAT_EQ(Text::InterfaceScale(), scale);
    }
    EXPECT_EQ(Shown("Panel/Box/Motion/Cycle/Label"), "OFF");
    Press("Panel/Box/Motion/Cycle");
    EXPECT_EQ(Shown("Panel/Box/Motion/Cycle/Label"), "ON");
    EXPECT_TRUE(Motion::Reduced());
    EXPECT_EQ(Shown("Panel/Box/Colours/Cycle/Label"), "OFF");
    Press("Panel/Box/Colours/Cycle");
    EXPECT_EQ(Shown("Panel/Box/Colours/Cycle/Label"), "ON");
    EXPECT_TRUE(PlayerSettings::On(Setting::colourBlindCues));
    EXPECT_FALSE(World::Get().FindNode("Settings")->Find("Panel/Box/Vibration")->ActiveSelf())
        << "no vibration to switch on a desktop";
}

TEST_F(SettingsPanelTest, TheMapTakesNoClickWhileItIsOpen) {
    Load("MapScene");
    GameManager* map = GameManager::Instance();
    // Set beforehand, so that the last check can tell a restored value from one left off.
    map->SetIsClickable(true);
    Key("escape");
    Tick();
    EXPECT_FALSE(map->IsClickable());
    Key("escape");
    Tick();
    EXPECT_TRUE(map->IsClickable()) << "as it was before";
}

TEST_F(SettingsPanelTest, MainMenuLeavesTheGameRunning) {
    Load("FightScene");
    Press("Gear");
    Press("Panel/Box/Menu");
    // The pause must be gone before the scene change runs its frames, though Resume was not
    // pressed.
    EXPECT_FALSE(Time::Paused());
    Tick(kLoadingFrames);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MenuScene");
}

}  // namespace
}  // namespace dm::test
