#include "EngineFixture.h"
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
        for (int i = 0; i < limit; ++i) {
            if (SceneManager::ActiveSceneName() == scene) return true;
            Tick();
        }
        return SceneManager::ActiveSceneName() == scene;
    }
    static LoadingProgress* Progress() { return World::Get().FindObjectOfType<LoadingProgress>(); }
};

TEST_F(LoadingScreenTest, ShippedScreenShowsThisLoadFromZeroAndSomethingMoves) {
    // A first change of scene leaves the loader reporting a finished load (1).
    Loader::LoadScene(Loader::Scene::FightScene);
    ASSERT_TRUE(TickUntil("FightScene"));
    ASSERT_EQ(Loader::GetLoadingProgress(), 1.0f);

    Loader::LoadScene(Loader::Scene::MenuScene);
    Tick();
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    LoadingProgress* progress = Progress();
    ASSERT_NE(progress, nullptr);
    Image* bar = progress->bar.Get();
    Text* label = progress->label.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(bar->fillAmount, 0.0f) << "not the finished load before this one";
    EXPECT_EQ(label->text, "Loading 0 %");

    SceneNode* card = World::Get().FindNode("Card");
    ASSERT_NE(card, nullptr);
    Quat before = card->LocalRotation();
    Tick();  // the target's load is running now
    ASSERT_TRUE(Loader::IsLoading());
    EXPECT_LE(bar->fillAmount, Loader::GetLoadingProgress());
    EXPECT_LE(bar->fillAmount, progress->fillSpeed * float(kDt) + 1e-6f) << "the bar glides";
    EXPECT_EQ(label->text, "Loading " + std::to_string(int(bar->fillAmount * 100 + 0.5f)) + " %");
    EXPECT_NE(card->LocalRotation(), before) << "the card keeps turning while the scene loads";

    EXPECT_TRUE(TickUntil("MenuScene"));
}

TEST_F(LoadingScreenTest, WithoutBarOrLabelNothingBreaks) {
    World::Get().CreateNode("Bare")->AddComponent<LoadingProgress>();
    Tick(3);
    EXPECT_EQ(Progress()->Shown(), 0.0f);
}

}  // namespace
}  // namespace dm::test
