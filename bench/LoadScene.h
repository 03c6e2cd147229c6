#pragma once
// A benchmark's load of one of the shipped scenes.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/assets/Assets.h"
#include "platform/assets/SceneManager.h"

namespace dm {

// Loads `scene`; when it cannot (the assets folder the build names has moved, say), stops the
// benchmark with the reason instead of timing a game that never starts.
inline bool LoadScene(benchmark::State& state, const std::string& scene) {
    if (SceneManager::LoadNow(scene)) return true;
    state.SkipWithError(("the scene " + scene + " did not load from " + Assets::Root().string()).c_str());
    return false;
}

}  // namespace dm
