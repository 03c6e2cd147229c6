#pragma once
// Loading scenes by name from assets/scenes/NAME.json, replacing every loaded scene except the
// nodes marked to survive loads.
//
// LoadScene switches at the next frame (the rest of this frame runs in the old scene).
// LoadSceneAsync waits for the scene's files when they are still on their way (AssetDelivery),
// reads and parses the file in a background job, reports its progress, and completes on the
// main thread during a later frame (once its activation is allowed): the new scene's nodes are built, created
// and enabled, and then the operation's completion callbacks run, before any behaviour of the
// new scene has had its first frame.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/BackgroundJob.h"
#include "platform/object/Callback.h"
#include "platform/object/LoadContext.h"

namespace dm {

class SceneLoadOperation {
public:
    const std::string& SceneName() const { return scene_; }
    // 0 when started, 0.5 once read (from 0 to 0.5 as the scene's files arrive, when they are on
    // their way), 0.9 once parsed, 1 when the scene is in place.
    float Progress() const { return progress_.load(); }
    bool IsDone() const { return done_; }
    // While false, a scene read and parsed waits (at 0.9) to be put in place: a loading screen
    // keeps it back until it has shown itself for long enough. Set it before the load is due.
    bool allowActivation = true;
    // Read and parsed, waiting only for allowActivation.
    bool IsReady() const { return ready_; }
    // Done without a scene: the file was missing or broken (the reason is in the log).
    bool Failed() const { return done_ && failed_; }
    // Invoked once, in subscription order, with this operation, when the load has completed.
    CallbackList<SceneLoadOperation&> completed;

private:
    friend class SceneManager;
    std::string scene_;
    std::atomic<float> progress_{0};
    std::atomic<bool> parsed_{false};
    bool arriving_ = false;  // waits for its files before the worker starts
    bool ready_ = false;
    bool done_ = false;
    bool failed_ = false;
    std::shared_ptr<const nlohmann::json> json_;
    std::string error_;
    // Last, so it is waited for before the members it writes are destroyed.
    BackgroundJob worker_;
};

class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Name of the scene loaded last ("" before any).
    static const std::string& ActiveSceneName();

    // Builds a scene at once (start-up, tests, validation); false when the file is broken beyond
    // use. Errors are appended to `errors` when given. A scene file is built once, out of the
    // world; each load, this one or an asynchronous one, copies that build while the file reads
    // the same.
    static bool LoadNow(const std::string& name, std::vector<LoadError>* errors = nullptr);
    static std::string ScenePath(const std::string& name) { return "scenes/" + name + ".json"; }
    // Whether the assets folder has a scene of that name.
    static bool Exists(const std::string& name);

    // When set (headless runs), an asynchronous load completes on the frame after it started,
    // whatever the worker's speed, so runs are reproducible. An engine reset keeps the setting.
    static void SetDeterministic(bool deterministic);

private:
    // Frame phases and the reset hook, run by the engine alone.
    friend class Engine;
    static void ApplyRequestedSwitch();
    static void CompleteAsyncLoads();
    static void StartReading(SceneLoadOperation& op);
    // Whether a switch is asked for or a load is under way, not only kept back by its
    // allowActivation: a frame has scene work to do.
    static bool Busy();
    // Keeps the scenes built for loads to copy: they go with the assets (Assets::Clear).
    static void Reset();
    friend class Assets;
    static void ForgetBuiltScenes();
};

}  // namespace dm
