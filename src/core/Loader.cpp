#include "core/Loader.h"

#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace dm {

const char* Loader::SceneName(Scene scene) {
    for (const auto& [value, name] : kScenes)
        if (value == scene) return name;
    return kScenes[0].second;
}

void Loader::LoadScene(Scene scene) {
    returnScene = SceneManager::ActiveSceneName();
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
    ++_loadsStarted;
    // Only the subscribers present now are called for this load.
    for (auto& cb : onSceneLoaded.Entries()) loadingAsyncOperation->completed.Add(cb);
    while (!loadingAsyncOperation->IsDone()) co_await NextFrame{};
    // A scene that cannot be loaded would leave the player on the loading scene for ever.
    if (loadingAsyncOperation->Failed() && !returnScene.empty() && returnScene != SceneName(Scene::LoadingScene)) {
        Log::Error(std::string("Back to \"") + returnScene + "\": \"" + SceneName(scene) + "\" could not be loaded");
        SceneManager::LoadScene(returnScene);
    }
}

float Loader::GetLoadingProgress() { return loadingAsyncOperation ? loadingAsyncOperation->Progress() : 1.0f; }

void Loader::ResetState() {
    onLoaderCallback = Callback<>();
    _lastLoadedScene = Scene::MenuScene;
    onSceneLoaded.Clear();
    loadingAsyncOperation.reset();
    returnScene.clear();
    _loadsStarted = 0;
}

void LoaderCallBack::OnUpdate() {
    if (IsFirstUpdate) {
        IsFirstUpdate = false;
        Loader::LoaderCallback();
    }
}

}  // namespace dm
