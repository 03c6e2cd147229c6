/*
 * Drives the menu scene by taps and looks at what follows: panels opening, the active scene
 * changing, log lines and the request to quit. SetUp loads the scene and runs a frame before a
 * test starts, and Press turns a widget's path into a tap at its centre. The last test leaves
 * input aside and measures the laid-out boxes at four window sizes, switching the panels in turn.
 */
#include "WidgetFixture.h"
#include "core/Loader.h"
#include "platform/ui/Button.h"

namespace dm::test {
namespace {

class MenuSceneTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
        Tick();
    }
    static SceneNode* Find(const std::string& path) { return World::Get().FindNode("Menu")->Find(path); }
    // The path is relative to the Menu node. A box from (100, 40) to (300, 80) is tapped at (200,
    // 60).
    void Press(const std::string& path) {
        Rect2 r = WorldRect(Find(path));
        Tap((r.min + r.max) * 0.5f);
    }
};

TEST_F(MenuSceneTest, HelpAndCreditsOpenTheirPanelsAndCloseAgain) {
    for (auto [button, panel, line] : {std::tuple{"Buttons/Help", "HelpPanel", "Display Help"},
                                       std::tuple{"Buttons/Credits", "CreditsPanel", "Display Credits"}}) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(Find(panel)->ActiveSelf());
        Press(button);
        EXPECT_TRUE(Find(panel)->ActiveSelf());
        EXPECT_EQ(log_.Count(LogLevel::Info, line), 1);
        Press("Buttons/Play");  // under the panel's shade: nothing happens
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MenuScene");
        Press(std::string(panel) + "/Box/Close");
        EXPECT_FALSE(Find(panel)->ActiveSelf());
    }
}

TEST_F(MenuSceneTest, PlayStartsTheCampaignThroughTheLoadingScene) {
    Press("Buttons/Play");
    Tick();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    Tick(kLoadingFrames);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MapScene");
    EXPECT_EQ(Loader::LastLoadedScene(), Loader::Scene::MapScene);
}

TEST_F(MenuSceneTest, QuitEndsTheGame) {
    Press("Buttons/Quit");
    EXPECT_EQ(log_.Count(LogLevel::Warning, "Leaving Game"), 1);
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

TEST_F(MenuSceneTest, TheGlowAroundPlayPulses) {
    Image* glow = Find("Buttons/Glow")->GetComponent<Image>();
    // SetUp has already run one frame, so this makes 30 and the next Tick 60, where the glow is at
    // full alpha.
    Tick(29);  // half a second in
    EXPECT_NEAR(glow->color.a, 0.5f, 0.02f);
    Tick(30);
    EXPECT_NEAR(glow->color.a, 1.0f, 0.02f);
}

// Every shape of window: each widget of the menu and of its panels lies on the screen, and no
// text is drawn smaller than 12 pixels.
TEST_F(MenuSceneTest, EveryWidgetFitsAndReadsOnPhonesAndDesktops) {
    for (Vec2 size : {Vec2(1280, 720), Vec2(720, 1280), Vec2(390, 844), Vec2(844, 390)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (const char* panel : {"", "HelpPanel", "CreditsPanel"}) {
            SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + " " + panel);
            // Also closes the panel the previous pass left open.
            for (const char* p : {"HelpPanel", "CreditsPanel"}) Find(p)->SetActive(std::string(p) == panel);
            // The test runs no frame in this loop, so the new size and panel reach the boxes
            // through this call.
            WidgetLayout::Update();
            int checked = 0;
            for (auto& c : WidgetLayout::Canvases()) {
                if (c.layer != CanvasLayout::Layer::Front) continue;
                for (auto& b : c.boxes) {
                    if (b.node == c.canvas->Node()) continue;
                    Rect2 r = WorldRect(b.node);
                    EXPECT_GE(r.min.x, -0.5f) << b.node->Path();
                    EXPECT_GE(r.min.y, -0.5f) << b.node->Path();
                    EXPECT_LE(r.max.x, size.x + 0.5f) << b.node->Path();
                    EXPECT_LE(r.max.y, size.y + 0.5f) << b.node->Path();
                    // The size on screen is the font size times the canvas scale: 24 at a scale of
                    // 0.5 gives 12 and just passes.
                    if (auto* t = b.node->GetComponent<Text>())
                        EXPECT_GE(t->fontSize * c.scaleFactor, 12.0f) << b.node->Path();
                    ++checked;
                }
            }
            // Fails if the loops found next to nothing to measure, which would let the checks
            // above pass without testing much.
            EXPECT_GT(checked, 10);
        }
    }
}

}  // namespace
}  // namespace dm::test
