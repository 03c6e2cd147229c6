#include <unistd.h>

#include "DeliveryScope.h"
#include "EngineFixture.h"
#include "TempAssets.h"
#include "TestBehaviours.h"
#include "core/Loader.h"

namespace dm::test {
namespace {

// Tells on which frame and how the load completion met the new scene's behaviours.
struct Observer {
    static inline std::vector<std::string> seen;
    static void OnLoaded(SceneLoadOperation& op) {
        auto* r = World::Get().FindObjectOfType<Recorder>();
        seen.push_back(op.SceneName() + (r && r->HasCreated() && !r->HasStarted() ? ":ready" : ":wrong") +
                       (op.IsDone() ? ":done" : ":pending"));
    }
    static void Late(SceneLoadOperation& op) { seen.push_back("late:" + op.SceneName()); }
};

class LoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
        Journal().clear();
        Observer::seen.clear();
        assets.Write("scenes/LoadingScene.json", R"({"nodes": [{"name": "L", "components": [{"type": "LoaderCallBack"}]}]})");
        for (const char* s : {"MenuScene", "MapScene", "FightScene"})
            assets.Write(std::string("scenes/") + s + ".json",
                         std::string(R"({"nodes": [{"name": ")") + s + R"(", "components": [{"type": "Recorder", "label": ")" +
                             s + R"("}]}]})");
        SceneManager::LoadNow("MenuScene");
    }
    // Ticks until `scene` is loaded; returns how many frames it took.
    int TickUntil(const std::string& scene, int limit = 20) {
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (SceneManager::ActiveSceneName() == scene && World::Get().FindNode(scene)) return i;
        }
        return -1;
    }
    TempAssets assets;
};

TEST_F(LoaderTest, StateBeforeAnyChange) {
    EXPECT_EQ(Loader::GetLoadingProgress(), 1.0f);
    EXPECT_EQ(Loader::LastLoadedScene(), Loader::Scene::MenuScene);
}

TEST_F(LoaderTest, RoundTripGoesThroughTheLoadingSceneWithTheDocumentedTiming) {
    Loader::OnSceneLoaded().Add(Callback<SceneLoadOperation&>(&Observer::OnLoaded));
    Tick();
    Loader::LoadScene(Loader::Scene::MapScene);
    // The rest of this frame still runs in the old scene.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MenuScene");
    EXPECT_EQ(Loader::LastLoadedScene(), Loader::Scene::MenuScene);
    Tick();  // switch to the loading scene; its first frame runs the second phase
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    EXPECT_EQ(Loader::LastLoadedScene(), Loader::Scene::MapScene);
    EXPECT_NE(World::Get().FindNode("Loading Game Object"), nullptr);
    Tick();  // the routine starts the asynchronous load
    EXPECT_LT(Loader::GetLoadingProgress(), 1.0f);
    EXPECT_TRUE(Observer::seen.empty());
    Tick();  // completion: nodes created and enabled, callbacks, then first frames
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MapScene");
    EXPECT_EQ(Observer::seen, (std::vector<std::string>{"MapScene:ready:done"}));
    EXPECT_EQ(Loader::GetLoadingProgress(), 1.0f);
    EXPECT_EQ(World::Get().FindNode("Loading Game Object"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"MenuScene:create", "MenuScene:enable", "MenuScene:start",
                                                   "MenuScene:update", "MenuScene:disable", "MenuScene:destroy",
                                                   "MapScene:create", "MapScene:enable", "MapScene:start",
                                                   "MapScene:update"}));
}

// With the scene's files still on their way (the browser's packages), the load waits on the
// loading screen for as long as they take, its progress following their arrival, then completes.
TEST_F(LoaderTest, ALoadWaitsForItsScenesFilesToArriveAndShowsHowFarTheyHaveCome) {
    float arrived = 0.2f;
    DeliveryScope delivery({[&](const std::string& scene) { return scene == "FightScene" ? arrived : 1.0f; }, {}});
    Tick();
    Loader::LoadScene(Loader::Scene::FightScene);
    Tick(10);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    EXPECT_FLOAT_EQ(Loader::GetLoadingProgress(), 0.1f);
    arrived = 0.8f;
    Tick();
    EXPECT_FLOAT_EQ(Loader::GetLoadingProgress(), 0.4f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    arrived = 1;
    EXPECT_GT(TickUntil("FightScene"), 0);
    EXPECT_EQ(Loader::GetLoadingProgress(), 1.0f);
}

TEST_F(LoaderTest, AMissingSceneFileLeadsBackToTheSceneThePlayerCameFrom) {
    Tick();
    Loader::LoadScene(Loader::Scene::WinScene);  // no WinScene.json in this folder
    Tick(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    EXPECT_GT(TickUntil("MenuScene"), 0) << "not stuck on the loading scene";
    EXPECT_TRUE(log_.Has("Back to \"MenuScene\": \"WinScene\" could not be loaded"));
}

// Headless runs complete a load on the frame after it starts, however slow the reading; a reset
// of the engine between two runs keeps that, so no test depends on machine speed.
TEST_F(LoaderTest, AfterAnEngineResetALoadStillCompletesOnTheFrameAfterItStarts) {
    std::string nodes;
    for (int i = 0; i < 50000; ++i) nodes += std::string(i ? "," : "") + R"({"name": ")" + std::string(200, 'n') + "\"}";
    assets.Write("scenes/Big.json", R"({"nodes": [)" + nodes + "]}");
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(kDt));
    auto op = SceneManager::LoadSceneAsync("Big");
    Tick();  // far sooner than the worker reads ten megabytes
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Big");
}

TEST_F(LoaderTest, SubscriberAddedDuringALoadWaitsForTheNextOne) {
    Loader::LoadScene(Loader::Scene::MapScene);
    Tick(3);  // load running, and OnSceneLoaded was empty when it started
    Loader::OnSceneLoaded().Add(Callback<SceneLoadOperation&>(&Observer::Late));
    ASSERT_GT(TickUntil("MapScene"), 0);
    EXPECT_TRUE(Observer::seen.empty());
    // Subscribers are never removed: the next load calls it.
    Loader::LoadScene(Loader::Scene::FightScene);
    ASSERT_GT(TickUntil("FightScene"), 0);
    EXPECT_EQ(Observer::seen, (std::vector<std::string>{"late:FightScene"}));
}

TEST_F(LoaderTest, TwoRequestsKeepTheLastAndLoadingTheLoadingSceneStaysThere) {
    Loader::LoadScene(Loader::Scene::MapScene);
    Loader::LoadScene(Loader::Scene::FightScene);
    EXPECT_GT(TickUntil("FightScene"), 0);
    EXPECT_EQ(World::Get().FindNode("MapScene"), nullptr);

    Loader::LoadScene(Loader::Scene::LoadingScene);
    Tick(10);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
    EXPECT_EQ(Loader::LastLoadedScene(), Loader::Scene::LoadingScene);
    Loader::LoaderCallback();  // nothing pending: nothing happens
    Tick(3);
    EXPECT_EQ(World::Get().FindNode("Loading Game Object"), nullptr);
}

TEST_F(LoaderTest, LoadingSceneWithoutItsCallbackNeverLeaves) {
    assets.Write("scenes/LoadingScene.json", R"({"nodes": [{"name": "Empty"}]})");
    Assets::Clear();
    Loader::LoadScene(Loader::Scene::MapScene);
    Tick(10);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
}

}  // namespace
}  // namespace dm::test
