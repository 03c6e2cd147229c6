#include "platform/assets/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDelivery.h"
#include "platform/assets/Assets.h"
#include "platform/base/JsonFile.h"
#include "platform/base/Log.h"
#include "platform/assets/SceneFile.h"
#include "platform/base/Time.h"
#include "platform/base/Trace.h"
#include "platform/scene/NodeCopy.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
// A scene file's nodes built once; loads copy them while the file reads the same.
struct BuiltScene {
    std::shared_ptr<const nlohmann::json> source;
    std::unique_ptr<DormantBuild> built;
};
struct State {
    std::map<std::string, BuiltScene> built;
    std::string requested;
    bool hasRequest = false;
    std::string active;
    std::vector<std::shared_ptr<SceneLoadOperation>> running;
    std::vector<long> startFrames;
    bool deterministic = false;
};
State& S() {
    static State s;
    return s;
}

bool Build(const std::string& name, const std::shared_ptr<const nlohmann::json>& json,
           std::vector<LoadError>* errors) {
    BuiltScene& scene = S().built[name];
    if (scene.source != json) scene = {json, DormantBuild::OfScene(SceneManager::ScenePath(name), *json)};
    World& w = World::Get();
    w.ReplaceScenes(std::make_unique<Scene>(name));
    // The next load of this scene sets this copy back instead of making another.
    KeepCopiesMade keep;
    w.BeginBuild();
    scene.built->CopyInto(nullptr, &w.ActiveScene(), errors);
    w.EndBuild();
    S().active = name;
    Log::Info("Scene \"" + name + "\" loaded");
    Trace::Write("scene", {{"name", name}});
    return true;
}
}  // namespace

void SceneManager::LoadScene(const std::string& name) {
    // A second request before the switch overwrites the first, so the last name wins.
    S().requested = name;
    S().hasRequest = true;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }

void SceneManager::SetDeterministic(bool deterministic) { S().deterministic = deterministic; }

bool SceneManager::Exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(Assets::Root() / ScenePath(name), ec);
}

bool SceneManager::LoadNow(const std::string& name, std::vector<LoadError>* errors) {
    LoadContext ctx(ScenePath(name), errors);
    auto json = Assets::ReadJson(ScenePath(name), ctx);
    if (!json) {
        Log::Error("Scene \"" + name + "\" could not be loaded");
        return false;
    }
    return Build(name, json, errors);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->scene_ = name;
    const float arrived = AssetDelivery::SceneArrived(name);
    if (arrived < 1) {
        op->arriving_ = true;
        op->progress_ = 0.5f * arrived;
    } else {
        StartReading(*op);
    }
    S().running.push_back(op);
    S().startFrames.push_back(Time::FrameCount());
    return op;
}

void SceneManager::StartReading(SceneLoadOperation& op) {
    op.arriving_ = false;
    std::string rel = ScenePath(op.scene_);
    LoadContext ctx(rel, nullptr);
    auto full = Assets::Resolve(rel, ctx);
    if (!full) {
        op.error_ = "bad scene name";
        op.parsed_ = true;
        return;
    }
    SceneLoadOperation* raw = &op;
    // A reproducible run sees no figure that depends on the worker's speed: the loading screen
    // that shows it decides when the scene is put in place.
    const bool reports = !S().deterministic;
    raw->worker_.Start([raw, rel, path = *full, reports] {
        if (reports) raw->progress_ = 0.5f;
        std::string error;
        raw->json_ = Assets::ReadJsonFile(rel, path, error);
        raw->error_ = error;
        if (reports) raw->progress_ = 0.9f;
        raw->parsed_ = true;
    });
}

void SceneManager::ApplyRequestedSwitch() {
    if (!S().hasRequest) return;
    // Cleared before loading, so a LoadScene made during the load stays pending for the next
    // switch.
    S().hasRequest = false;
    LoadNow(S().requested);
}

bool SceneManager::Busy() {
    const auto& s = S();
    // A load kept back once read and parsed has nothing to do until code lets it in, which only
    // a frame that runs (or code outside the frame) can.
    return s.hasRequest || std::any_of(s.running.begin(), s.running.end(),
                                       [](const auto& op) { return !op->ready_ || op->allowActivation; });
}

void SceneManager::CompleteAsyncLoads() {
    auto& s = S();
    for (std::size_t i = 0; i < s.running.size();) {
        auto op = s.running[i];
        if (op->arriving_) {
            const float arrived = AssetDelivery::SceneArrived(op->scene_);
            op->progress_ = std::max(op->progress_.load(), 0.5f * arrived);
            if (arrived < 1) {
                ++i;
                continue;
            }
            StartReading(*op);
            // The frame count the deterministic completion counts from is the reading's start.
            s.startFrames[i] = Time::FrameCount();
        }
        bool due = s.deterministic ? Time::FrameCount() > s.startFrames[i] : op->parsed_.load();
        if (!due) {
            ++i;
            continue;
        }
        op->worker_.Wait();
        op->progress_ = std::max(op->progress_.load(), 0.9f);
        if (op->json_ && !op->allowActivation) {
            op->ready_ = true;
            ++i;
            continue;
        }
        s.running.erase(s.running.begin() + i);
        s.startFrames.erase(s.startFrames.begin() + i);
        if (!op->json_) {
            Log::Error(ScenePath(op->scene_) + ": " + op->error_);
            Log::Error("Scene \"" + op->scene_ + "\" could not be loaded");
            op->progress_ = 1.0f;
            op->done_ = true;
            op->failed_ = true;
            continue;
        }
        Build(op->scene_, op->json_, nullptr);
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Invoke(*op);
    }
}

void SceneManager::Reset() {
    auto& s = S();
    for (auto& op : s.running) op->worker_.Wait();
    // How loads complete is a setting of the run, kept as the clock keeps its kind.
    const bool deterministic = s.deterministic;
    std::map<std::string, BuiltScene> built = std::move(s.built);
    s = State{};
    s.deterministic = deterministic;
    s.built = std::move(built);
}

void SceneManager::ForgetBuiltScenes() { S().built.clear(); }

}  // namespace dm
