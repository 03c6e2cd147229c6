#pragma once
// Every change of scene: LoadScene switches at once to "LoadingScene", whose LoaderCallBack
// then starts the asynchronous load of the target; the callbacks of OnSceneLoaded run when the
// target's nodes have been created and enabled, before any of them has had its first frame.
#include <memory>
#include <utility>

#include "platform/object/Callback.h"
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
    static void LoaderCallback();
    static float GetLoadingProgress();
    // Asynchronous loads started since the program began: a loading screen that saw n of them
    // when it appeared knows that the progress above is its own load's once there are more.
    static int LoadsStarted() { return _loadsStarted; }

    static Scene LastLoadedScene() { return _lastLoadedScene; }
    static void SetLastLoadedScene(Scene scene) { _lastLoadedScene = scene; }
    static CallbackList<SceneLoadOperation&>& OnSceneLoaded() { return onSceneLoaded; }
    static void SetOnSceneLoaded(const CallbackList<SceneLoadOperation&>& list) { onSceneLoaded = list; }

    // Back to the state at program start (tests).
    static void ResetState();

private:
    static TimedRoutine LoadSceneAsync(Scene scene);
    static void SecondPhase(Scene scene);

    static inline Callback<> onLoaderCallback;
    static inline Scene _lastLoadedScene = Scene::MenuScene;
    // The scene the player was on when the current change began: where a failed load returns.
    static inline std::string returnScene;
    static inline CallbackList<SceneLoadOperation&> onSceneLoaded;
    static inline std::shared_ptr<SceneLoadOperation> loadingAsyncOperation;
    static inline int _loadsStarted = 0;
};

// On the loading scene: starts the pending second phase on its first frame.
class LoaderCallBack : public NodeBehaviour {
public:
    bool IsFirstUpdate = true;
    void OnUpdate() override;
};

}  // namespace dm
