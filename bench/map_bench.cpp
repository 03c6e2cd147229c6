// The shipped campaign map, headless at 1/60 s a frame: the cost of one frame of the map while
// the player looks at it (its territories, points, lines and camera running, the pointer
// gliding over it without a press), and of loading the scene.
#include <benchmark/benchmark.h>

#include <cmath>

#include "HeadlessStart.h"
#include "platform/base/Random.h"

namespace dm {
namespace {

HeadlessBackend* StartMap() {
    HeadlessBackend* raw = StartHeadless();
    Random::Seed(1);
    SceneManager::LoadNow("MapScene");
    Engine::Get().Run(120);  // past the opening fade
    return raw;
}

void BM_MapFrame(benchmark::State& state) {
    HeadlessBackend* backend = StartMap();
    for (auto _ : state) {
        // A slow circle around the middle of the window: hovers, never presses.
        const double t = double(backend->NextFrame()) / 120.0;
        ScriptedInput move;
        move.frame = backend->NextFrame();
        move.pointer.position = {float(640 + 200 * std::cos(t)), float(360 + 150 * std::sin(t))};
        backend->Queue(move);
        Engine::Get().Tick();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MapFrame);

void BM_LoadMapScene(benchmark::State& state) {
    StartMap();
    for (auto _ : state) SceneManager::LoadNow("MapScene");
}
BENCHMARK(BM_LoadMapScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dm

BENCHMARK_MAIN();
