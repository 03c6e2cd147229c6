#include "core/Loader.h"

#include "platform/scene/World.h"

namespace dm {

const char* Loader::SceneName(Scene scene) {
    switch (scene) {
        case Scene::LoadingScene: return "LoadingScene";
        case Scene::MenuScene: return "MenuScene";
        case Scene::MapScene: return "MapScene";
        case Scene::FightScene: return "FightScene";
        case Scene::WinScene: return "WinScene";
    }
    return "LoadingScene";
}

void Loader::LoadScene(Scene scene) {
    onLoaderCallback = Callback<>::Lambda([scene] { SecondPhase(scene); });
    SceneManager::LoadScene(SceneName(Scene::LoadingScene));
}

void Loader::LoaderCallback() {
    if (!onLoaderCallback) return;
    onLoaderCallback();
    onLoaderCallback = Callback<>();
}

void Loader::SecondPhase(Scene scene) {
    SceneNode* node = World::Get().CreateNode("Loading Game Object");
    _lastLoadedScene = scene;
    auto* host = node->AddComponent<RoutineHost>();
    host->StartRoutine(LoadSceneAsync(scene));
}

TimedRoutine Loader::LoadSceneAsync(Scene scene) {
    co_await NextFrame{};
    loadingAsyncOperation = SceneManager::LoadSceneAsync(SceneName(scene));
    // Only the subscribers present now are called for this load.
    for (auto& cb : onSceneLoaded.Entries()) loadingAsyncOperation->completed.Add(cb);
    while (!loadingAsyncOperation->IsDone()) co_await NextFrame{};
}

float Loader::GetLoadingProgress() { return loadingAsyncOperation ? loadingAsyncOperation->Progress() : 1.0f; }

bool Loader::IsLoading() { return loadingAsyncOperation && !loadingAsyncOperation->IsDone(); }

void Loader::ResetState() {
    onLoaderCallback = Callback<>();
    _lastLoadedScene = Scene::MenuScene;
    onSceneLoaded.Clear();
    loadingAsyncOperation.reset();
}

void LoaderCallBack::OnUpdate() {
    if (IsFirstUpdate) {
        IsFirstUpdate = false;
        Loader::LoaderCallback();
    }
}

}  // namespace dm
