/*
 * Follows the loading screen while the loader changes scenes: LoadScene first brings up the
 * loading scene, whose LoadingProgress moves a bar and a label towards the loader's figure. One
 * test uses the shipped scenes, one a small scene written on the spot with known speeds, and one a
 * component with nothing attached. The loader keeps its figure from one load to the next, which is
 * why the first test makes two changes of scene. Frame counts matter throughout, as a load starts
 * on one frame and can end on the next.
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
    bool TickUntil(const std::string& scene, int limit = 20) {
        // Looks before it ticks, so no frame runs if the scene is already active; the check after
        // the loop covers the result of the last tick.
        for (int i = 0; i < limit; ++i) {
            if (SceneManager::ActiveSceneName() == scene) return true;
            Tick();
        }
        return SceneManager::ActiveSceneName() == scene;
    }
};

TEST_F(LoadingScreenTest, ShippedScreenStartsFromZeroAndKeepsMoving) {
    // A first change of scene leaves the loader reporting a finished load (1).
    Loader::LoadScene(Loader::Scene::FightScene);
    ASSERT_TRUE(TickUntil("FightScene"));
    ASSERT_EQ(Loader::GetLoadingProgress(), 1.0f);

    Loader::LoadScene(Loader::Scene::MenuScene);
    // Exactly one frame: it enters the loading scene and runs its first update, the moment at
    // which the previous load's 1 could still show.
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
    // A single frame keeps the loading scene alive. The load starts in it and may complete on the
    // next, after which `card` would point to a destroyed node.
    Tick();
    EXPECT_NE(card->LocalRotation(), before) << "the card keeps turning while the scene loads";
    EXPECT_TRUE(TickUntil("MenuScene"));
}

TEST_F(LoadingScreenTest, BarGlidesTowardsTheLoadersFigure) {
    TempAssets assets;
    // No "MapScene" here: its load ends at once (progress 1) and the loading screen stays.
    assets.Write("scenes/LoadingScene.json", R"({"nodes": [
        {"name": "L", "components": [{"type": "LoaderCallBack"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.3}]},
            {"name": "Label", "components": [{"type": "Text"}]},
            {"name": "Quick", "components": [{"type": "Image", "imageType": "Filled"},
                                            {"type": "LoadingProgress", "bar": "Canvas/Quick", "fillSpeed": 0}]}]},
        {"name": "Progress", "components": [{"type": "LoadingProgress", "bar": "Canvas/Bar", "label": "Canvas/Label",
                                             "labelFormat": "{percent}% of the islands", "fillSpeed": 6}]}]})");
    Loader::LoadScene(Loader::Scene::MapScene);
    Tick();
    auto* bar = World::Get().FindNode("Bar")->GetComponent<Image>();
    auto* quick = World::Get().FindNode("Quick")->GetComponent<Image>();
    auto* label = World::Get().FindNode("Label")->GetComponent<Text>();
    // The bar is authored at 0.3, so 0 shows that the component overwrote it in its first frame.
    EXPECT_EQ(bar->fillAmount, 0.0f);
    EXPECT_EQ(label->text, "0% of the islands");
    Tick(2);  // the load starts, then ends without a scene
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    ASSERT_EQ(Loader::GetLoadingProgress(), 1.0f);
    EXPECT_EQ(quick->fillAmount, 1.0f) << "fillSpeed 0 follows at once";
    // The loader's figure reached 1 only in the last frame, so the bar has made one step of 6 / 60
    // = 0.1.
    EXPECT_NEAR(bar->fillAmount, 0.1f, 1e-5f) << "6 bars a second: a tenth a frame";
    EXPECT_EQ(label->text, "10% of the islands");
    Tick(4);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 1e-5f);
    // Ten more steps of 0.1 from 0.5 would reach 1.5; the exact 1 expected below needs the last
    // step cut off at the target.
    Tick(10);
    EXPECT_EQ(bar->fillAmount, 1.0f) << "never beyond the loader's figure";
    EXPECT_EQ(label->text, "100% of the islands");
}

TEST_F(LoadingScreenTest, WithoutBarOrLabelNothingBreaks) {
    // Neither handle is set, so three updates run without an Image or a Text to write to.
    World::Get().CreateNode("Bare")->AddComponent<LoadingProgress>();
    Tick(3);
    EXPECT_EQ(World::Get().FindObjectOfType<LoadingProgress>()->Shown(), 0.0f);
}

}  // namespace
}  // namespace dm::test
