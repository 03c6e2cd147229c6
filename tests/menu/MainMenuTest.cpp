/*
 * Checks the main menu's behaviours on nodes built in the test, without the full menu scene. The
 * first two tests cover the pulsing image and the operations that only log, set against the one
 * that really quits. MenuStartTest then writes three tiny scenes and calls each start operation by
 * name, following the active scene from the menu through the loading scene to the map.
 */
#include "EngineFixture.h"
#include "TempAssets.h"
#include "menu/MainMenuLauncher.h"
#include "menu/MenuManager.h"
#include "menu/QuitScript.h"
#include "platform/object/TypeRegistry.h"

namespace dm::test {
namespace {

TEST_F(EngineTest, TheMenuImagePulsesWithTheGameClockKeepingItsColour) {
    SceneNode* node = World::Get().CreateNode("Glow");
    auto* image = node->AddComponent<Image>();
    image->color = {0.9f, 0.7f, 0.2f, 1};
    node->AddComponent<MenuManager>();
    // Game clock (in 1/60 s frames) and the opacity the image has then.
    const std::pair<int, float> table[] = {{30, 0.5f}, {60, 1}, {90, 0.5f}, {120, 0}, {150, 0.5f}};
    int frame = 0;
    for (auto [at, opacity] : table) {
        // The table holds absolute frames, so only the difference is ticked: 30 frames each time.
        // The opacity climbs to 1 in the first second and falls back to 0 in the next.
        Tick(at - frame);
        frame = at;
        // Stops at once if the clock is off, since the opacities below would then be compared at
        // the wrong moment.
        ASSERT_NEAR(Time::GameTime(), at / 60.0, 1e-9);
        EXPECT_NEAR(image->color.a, opacity, 1e-4) << "at " << at / 60.0 << " s";
    }
    EXPECT_EQ(image->color.r, 0.9f);
    EXPECT_EQ(image->color.g, 0.7f);
    EXPECT_EQ(image->color.b, 0.2f);
    World::Get().CreateNode("Bare")->AddComponent<MenuManager>();  // no image: nothing to fade
    Tick();
}

TEST_F(EngineTest, CreditsHelpAndQuitOnlyWriteTheirLinesWhileQuitScriptEndsTheGame) {
    SceneNode* node = World::Get().CreateNode("Menu");
    auto* launcher = node->AddComponent<MainMenuLauncher>();
    auto* quit = node->AddComponent<QuitScript>();
    // Calls the operations by their registered names, so a renamed or unregistered one fails here.
    for (const char* op : {"DisplayCredit", "DisplayHelp", "QuitTheEntireGame"}) TypeRegistry::Call(*launcher, op);
    EXPECT_EQ(log_.Count(LogLevel::Info, "Display Credits"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Info, "Display Help"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "Leaving Game"), 1);
    // QuitTheEntireGame has run by now, and it must leave no more than its warning.
    EXPECT_FALSE(Engine::Get().QuitRequested());
    TypeRegistry::Call(*quit, "Quit");
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

class MenuStartTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The loading scene needs its LoaderCallBack, the only component in it that could carry
        // the load on to the map.
        assets.Write("scenes/LoadingScene.json", R"({"nodes": [{"name": "L", "components": [{"type": "LoaderCallBack"}]}]})");
        assets.Write("scenes/MapScene.json", R"({"nodes": [{"name": "Map"}]})");
        assets.Write("scenes/MenuScene.json",
                     R"({"nodes": [{"name": "Menu", "components": [{"type": "MainMenuLauncher"}, {"type": "MenuManager"}]}]})");
        ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
    }
    TempAssets assets;
};

TEST_P(MenuStartTest, GoesToTheMapThroughTheLoadingScene) {
    Tick();
    auto* menu = World::Get().FindNode("Menu");
    NodeBehaviour* target = nullptr;
    // Finds the behaviour that offers the operation, so the test need not know which of the menu's
    // two components it belongs to.
    for (auto* b : menu->GetComponents<NodeBehaviour>())
        if (b->Type().FindOperation(GetParam())) target = b;
    ASSERT_NE(target, nullptr);
    std::vector<std::string> scenes{SceneManager::ActiveSceneName()};
    TypeRegistry::Call(*target, GetParam());
    for (int i = 0; i < 10; ++i) {
        Tick();
        // Records a scene only when it changes, so the list shows the order of scenes however many
        // frames each one lasts.
        if (scenes.back() != SceneManager::ActiveSceneName()) scenes.push_back(SceneManager::ActiveSceneName());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"MenuScene", "LoadingScene", "MapScene"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuStartTest, testing::Values("LoadGame", "SceneLoader"));

}  // namespace
}  // namespace dm::test
