/*
 * Checks the loading screen frame by frame: what its bar and label show, how long it stays up, and
 * when the target scene takes its place. The tests advance the engine by explicit ticks, so a
 * duration in seconds turns into a number of frames that can be counted. The first test runs the
 * shipped screen, the second a small one written to temporary assets with a shorter least time,
 * and the last a LoadingProgress that has no widgets at all.
 */
#include "EngineFixture.h"
#include "TempAssets.h"
#include "core/Loader.h"
#include "core/LoadingProgress.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dm::test {
namespace {

class LoadingScreenTest : public EngineTest {
protected:
    // Ticks until `scene` is the active scene; false after `limit` frames.
    bool TickUntil(const std::string& scene, int limit) {
        // The scene is tested before each tick, so one that is already active costs no frame; the
        // check after the loop covers the last tick.
        for (int i = 0; i < limit; ++i) {
            if (SceneManager::ActiveSceneName() == scene) return true;
            Tick();
        }
        return SceneManager::ActiveSceneName() == scene;
    }
};

TEST_F(LoadingScreenTest, ShippedScreenStartsFromZeroAndStaysUpWhileItsBarFills) {
    // A first change of scene leaves the loader reporting a finished load (1).
    Loader::LoadScene(Loader::Scene::FightScene);
    ASSERT_TRUE(TickUntil("FightScene", kLoadingFrames + 1));
    ASSERT_EQ(Loader::GetLoadingProgress(), 1.0f);

    Loader::LoadScene(Loader::Scene::MenuScene);
    Tick();
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    auto* progress = World::Get().FindObjectOfType<LoadingProgress>();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->bar.Get(), nullptr);
    ASSERT_NE(progress->label.Get(), nullptr);
    EXPECT_EQ(progress->bar->fillAmount, 0.0f) << "not the finished load before this one";
    EXPECT_EQ(progress->label->text, "Loading 0 %");

    SceneNode* card = World::Get().FindNode("Card");
    ASSERT_NE(card, nullptr);
    Quat before = card->LocalRotation();
    float bar = 0;
    // Starts at 1 for the tick that brought the loading scene up, so after the loop it counts the
    // ticks from the request to the menu. At 1/60 s a frame, a least time of 0.6 s means 36 or
    // more.
    int frames = 1;
    std::string lastLabel;
    for (; SceneManager::ActiveSceneName() == "LoadingScene"; ++frames) {
        ASSERT_LT(frames, 120) << "the loading screen never ended";
        // Copied before the tick because that tick may replace the scene. After the loop the
        // copies hold the last picture, and the progress object is not read again.
        bar = progress->bar->fillAmount;
        lastLabel = progress->label->text;
        Tick();
        // Once the load has started, the bar moves every frame.
        if (frames > 1 && SceneManager::ActiveSceneName() == "LoadingScene")
            EXPECT_GT(progress->bar->fillAmount, bar) << "frame " << frames;
        if (frames == 1) EXPECT_NE(card->LocalRotation(), before) << "the card keeps turning while the scene loads";
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MenuScene");
    EXPECT_GE(frames * kDt, 0.6) << "up for its least time, however quick the load";
    EXPECT_LE(frames, kLoadingFrames);
    EXPECT_EQ(bar, 1.0f) << "its last picture shows the bar full";
    EXPECT_EQ(lastLabel, "Loading 100 %");
}

TEST_F(LoadingScreenTest, TheTargetWaitsForTheBarWhichFillsNoFasterThanTheLeastTime) {
    TempAssets assets;
    // The bar is authored at 0.3, so finding 0 after the first tick shows that the authored fill
    // was overwritten.
    assets.Write("scenes/LoadingScene.json", R"({"nodes": [
        {"name": "L", "components": [{"type": "LoaderCallBack", "minimumSeconds": 0.1}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.3}]},
            {"name": "Label", "components": [{"type": "Text"}]}]},
        {"name": "Progress", "components": [{"type": "LoadingProgress", "bar": "Canvas/Bar", "label": "Canvas/Label",
                                             "labelFormat": "{percent}% of the islands"}]}]})");
    assets.Write("scenes/MenuScene.json", R"({"nodes": [{"name": "Menu"}]})");
    Loader::LoadScene(Loader::Scene::MenuScene);
    Tick();
    auto* bar = World::Get().FindNode("Bar")->GetComponent<Image>();
    auto* label = World::Get().FindNode("Label")->GetComponent<Text>();
    EXPECT_EQ(bar->fillAmount, 0.0f);
    EXPECT_EQ(label->text, "0% of the islands");
    // The load starts (nothing read yet: the bar stays), then the bar takes 0.1 s at 1/60 s: a
    // sixth a frame.
    for (int frame = 0; frame <= 6; ++frame) {
        Tick();
        ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadingScene") << "frame " << frame << ": the bar is not full yet";
        // Frame 0 expects 0, frame 1 expects 1/6, and frame 6 expects 1 with the loading scene
        // still active.
        EXPECT_NEAR(bar->fillAmount, frame / 6.0f, 1e-5f) << "frame " << frame;
        EXPECT_TRUE(Loader::GetLoadingProgress() < 1.0f) << "read and held back, not in place";
    }
    EXPECT_EQ(label->text, "100% of the islands");
    Tick();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MenuScene") << "in place on the frame after the bar is full";
    EXPECT_EQ(Loader::GetLoadingProgress(), 1.0f);

    // A scene that cannot be read is not held back: the player is taken back at once.
    Loader::LoadScene(Loader::Scene::MapScene);
    Tick();
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    // Filling the bar would take six frames here, so a return within four shows that the failed
    // load did not wait for it.
    EXPECT_TRUE(TickUntil("MenuScene", 4));
    EXPECT_TRUE(log_.Has("Back to \"MenuScene\": \"MapScene\" could not be loaded"));
}

TEST_F(LoadingScreenTest, WithoutBarOrLabelNothingBreaks) {
    // Both handles stay unset, and no load is requested, so the shown progress has nothing to rise
    // from 0 for.
    World::Get().CreateNode("Bare")->AddComponent<LoadingProgress>();
    Tick(3);
    EXPECT_EQ(World::Get().FindObjectOfType<LoadingProgress>()->Shown(), 0.0f);
}

}  // namespace
}  // namespace dm::test
