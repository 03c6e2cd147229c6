#pragma once
// What the headless benchmarks start from: the game's types, a reset engine, reproducible
// clocks and loads, nothing drawn (as the game's own headless runs), and a headless backend at
// 1/60 s a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/RegisterTypes.h"
#include "platform/Engine.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm {

inline HeadlessBackend* StartHeadless() {
    RegisterAllTypes();
    Engine::Get().Reset();
    Engine::SetDrawing(false);
    Time::SetVirtualWallClock(true);
    SceneManager::SetDeterministic(true);
    auto backend = std::make_unique<HeadlessBackend>(1.0 / 60.0);
    HeadlessBackend* raw = backend.get();
    Engine::Get().SetBackend(std::move(backend));
    return raw;
}

// Runs `frame` until `done` holds and returns the frames it ran. As for --autoplay, a fight or a
// campaign not ended within an hour of frames is stuck: then it stops the benchmark, saying
// `stuck`, and returns -1.
template <class Done, class Frame>
long PlayUntil(benchmark::State& state, Done&& done, Frame&& frame, const char* stuck) {
    constexpr long kFrameLimit = 60L * 60 * 60;
    for (long played = 0; played < kFrameLimit; ++played) {
        if (done()) return played;
        frame();
    }
    state.SkipWithError(stuck);
    return -1;
}

}  // namespace dm
