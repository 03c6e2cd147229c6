// Drawn in a window: a change of scene goes from the menu through the loading screen to the map
// with no black frame between them; the map comes in over the loading screen's last picture.
#include "core/Loader.h"
#include "platform/sdl/WindowedFixture.h"

namespace dm::test {
namespace {

// The share of a picture's pixels that are black, or nearly.
float BlackShare(const Picture& p) {
    int black = 0, all = 0;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4 * 13, ++all)
        if (p.rgba[i] < 8 && p.rgba[i + 1] < 8 && p.rgba[i + 2] < 8) ++black;
    return all ? static_cast<float>(black) / static_cast<float>(all) : 1.0f;
}

class WindowedLoadingScreenTest : public WindowedTest {};

TEST_F(WindowedLoadingScreenTest, NoBlackFrameComesBetweenTheLoadingScreenAndTheMap) {
    ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
    Tick(5);
    Loader::LoadScene(Loader::Scene::MapScene);
    int loadingFrames = 0, mapFrames = 0;
    for (int frame = 0; frame < 120 && mapFrames < 12; ++frame) {
        const Picture& p = Shot();
        const std::string& scene = SceneManager::ActiveSceneName();
        loadingFrames += scene == "LoadingScene";
        mapFrames += scene == "MapScene";
        EXPECT_LT(BlackShare(p), 0.5f) << "frame " << frame << " in " << scene;
    }
    EXPECT_GE(loadingFrames * (1.0 / 60.0), 0.6) << "the loading screen stays up its least time";
    EXPECT_EQ(mapFrames, 12) << "the map came";
}

}  // namespace
}  // namespace dm::test
