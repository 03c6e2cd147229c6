#include "core/Loader.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/KeptFrame.h"
#include "platform/scene/World.h"

namespace dm {

const char* Loader::SceneName(Scene scene) {
    for (const auto& [value, name] : kScenes)
        if (value == scene) return name;
    return kScenes[0].second;
}

void Loader::LoadScene(Scene scene) {
    returnScene = SceneManager::ActiveSceneName();
    _shown = 0;
    onLoaderCallback = Callback<float>::Lambda([scene](float minimumSeconds) { SecondPhase(scene, minimumSeconds); });
    SceneManager::LoadScene(SceneName(Scene::LoadingScene));
}

void Loader::LoaderCallback(float minimumSeconds) {
    if (!onLoaderCallback) return;
    onLoaderCallback(minimumSeconds);
    onLoaderCallback = Callback<float>();
}

void Loader::SecondPhase(Scene scene, float minimumSeconds) {
    SceneNode* node = World::Get().CreateNode("Loading Game Object");
    _lastLoadedScene = scene;
    auto* host = node->AddComponent<RoutineHost>();
    host->StartRoutine(LoadSceneAsync(scene, minimumSeconds));
}

TimedRoutine Loader::LoadSceneAsync(Scene scene, float minimumSeconds) {
    co_await NextFrame{};
    loadingAsyncOperation = SceneManager::LoadSceneAsync(SceneName(scene));
    // Only the subscribers present now are called for this load.
    for (auto& cb : onSceneLoaded.Entries()) loadingAsyncOperation->completed.Add(cb);
    const std::shared_ptr<SceneLoadOperation> op = loadingAsyncOperation;
    const bool hold = minimumSeconds > 0;
    op->allowActivation = !hold;
    // The bar climbs towards what is loaded, at most a step a frame.
    const auto climb = [hold, minimumSeconds](const SceneLoadOperation& load) {
        const float target = load.IsReady() ? 1.0f : load.Progress();
        const float step = hold ? Time::UnscaledDeltaTime() / minimumSeconds : 1.0f;
        _shown = std::max(_shown, std::min(target, _shown + step));
    };
    while (!op->IsDone()) {
        climb(*op);
        if (!op->allowActivation && op->IsReady() && _shown < 1) {
            // Kept back while the bar fills: only the clocks move it, so the frames in between
            // may be skipped, each step still taken on its own frame (when the wait is asked).
            long climbed = Time::FrameCount();
            const SceneLoadOperation& load = *op;
            co_await Until{[&climbed, &load, climb] {
                for (; climbed < Time::FrameCount(); ++climbed) climb(load);
                return _shown >= 1;
            }};
        }
        if (!op->allowActivation && _shown >= 1) {
            // This frame's picture is where the next scene's fade begins.
            KeptFrame::KeepThisFrame();
            op->allowActivation = true;
        }
        co_await NextFrame{};
    }
    _shown = 1;
    // A scene that cannot be loaded would leave the player on the loading scene for ever.
    if (op->Failed() && !returnScene.empty() && returnScene != SceneName(Scene::LoadingScene)) {
        Log::Error(std::string("Back to \"") + returnScene + "\": \"" + SceneName(scene) + "\" could not be loaded");
        SceneManager::LoadScene(returnScene);
    }
}

float Loader::GetLoadingProgress() { return loadingAsyncOperation ? loadingAsyncOperation->Progress() : 1.0f; }

void Loader::ResetState() {
    onLoaderCallback = Callback<float>();
    _lastLoadedScene = Scene::MenuScene;
    onSceneLoaded.Clear();
    loadingAsyncOperation.reset();
    returnScene.clear();
    _shown = 0;
}

void LoaderCallBack::Describe(TypeBuilder<LoaderCallBack>& t) {
    t.Field("IsFirstUpdate", &LoaderCallBack::IsFirstUpdate).Field("minimumSeconds", &LoaderCallBack::minimumSeconds);
}

void LoaderCallBack::OnUpdate() {
    SetProcessing(Processing::kOff);  // it has done all it does
    if (IsFirstUpdate) {
        IsFirstUpdate = false;
        Loader::LoaderCallback(minimumSeconds);
    }
}

}  // namespace dm
