#pragma once
// Every change of scene: LoadScene switches at once to "LoadingScene", whose LoaderCallBack
// then starts the asynchronous load of the target; the callbacks of OnSceneLoaded run when the
// target's nodes have been created and enabled, before any of them has had its first frame.
#include <memory>
#include <string>
#include <utility>

#include "platform/object/Callback.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/scene/Routine.h"
#include "platform/assets/SceneManager.h"

namespace dm {

class Loader {
public:
    enum class Scene { LoadingScene = 0, MenuScene = 1, MapScene = 2, FightScene = 3, WinScene = 4 };
    // Every scene of the game, with the name of its file and of its authored value: the one
    // list that the loader, the authored enumeration, --validate and the automatic player read.
    static constexpr std::pair<Scene, const char*> kScenes[] = {
        {Scene::LoadingScene, "LoadingScene"}, {Scene::MenuScene, "MenuScene"}, {Scene::MapScene, "MapScene"},
        {Scene::FightScene, "FightScene"},     {Scene::WinScene, "WinScene"}};
    static const char* SceneName(Scene scene);

    // Owner of the asynchronous load routine.
    class RoutineHost : public NodeBehaviour {};

    static void LoadScene(Scene scene);
    // minimumSeconds: the least time the loading screen that calls it stays up.
    static void LoaderCallback(float minimumSeconds = 0);
    static float GetLoadingProgress();
    // What a loading screen shows of the current change, from 0 when it begins: it follows the
    // load's progress (a scene ready to be put in place counts as whole), filling the whole bar
    // in no less than the loading screen's minimumSeconds, and the target is put in place once
    // it reaches 1. So a quick load still shows its screen that long, and a slow one moves as
    // its files come.
    static float ShownProgress() { return _shown; }

    static Scene LastLoadedScene() { return _lastLoadedScene; }
    static void SetLastLoadedScene(Scene scene) { _lastLoadedScene = scene; }
    static CallbackList<SceneLoadOperation&>& OnSceneLoaded() { return onSceneLoaded; }
    static void SetOnSceneLoaded(const CallbackList<SceneLoadOperation&>& list) { onSceneLoaded = list; }

    // Back to the state at program start (tests).
    static void ResetState();

private:
    static TimedRoutine LoadSceneAsync(Scene scene, float minimumSeconds);
    static void SecondPhase(Scene scene, float minimumSeconds);

    static inline Callback<float> onLoaderCallback;
    static inline Scene _lastLoadedScene = Scene::MenuScene;
    // The scene the player was on when the current change began: where a failed load returns.
    static inline std::string returnScene;
    static inline CallbackList<SceneLoadOperation&> onSceneLoaded;
    static inline std::shared_ptr<SceneLoadOperation> loadingAsyncOperation;
    static inline float _shown = 0;
};

// On the loading scene: starts the pending second phase on its first frame.
class LoaderCallBack : public NodeBehaviour {
public:
    bool IsFirstUpdate = true;
    // The least time the loading screen stays up, in real seconds (0: the target is put in
    // place as soon as it has loaded).
    float minimumSeconds = 0;
    void OnUpdate() override;
    static void Describe(TypeBuilder<LoaderCallBack>& t);
};

}  // namespace dm
