// The shipped fight scene, headless at 1/60 s a frame, played by the automatic player through
// the pointer and the keys: the cost of one frame of the fight's logic, whole fights per second
// (stepping every frame and skipping the settled ones), heap allocations a frame, and loading
// the scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "CountedAllocations.h"
#include "HeadlessStart.h"
#include "LoadScene.h"
#include "fight/FightAutoPlayer.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm {
namespace {

// One frame: the player's input for it, then the engine's tick.
void Step(HeadlessBackend& backend, FightAutoPlayer& player) {
    for (auto& input : player.Inputs(backend.NextFrame())) backend.Queue(input);
    Engine::Get().Tick();
}

void BM_FightFrame(benchmark::State& state) {
    HeadlessBackend* backend = StartHeadless();
    std::uint32_t seed = 1;
    Random::Seed(seed);
    if (!LoadScene(state, "FightScene")) return;
    auto player = std::make_unique<FightAutoPlayer>();
    long allocations = 0;
    for (auto _ : state) {
        if (FightAutoPlayer::FightOver()) {
            state.PauseTiming();
            Random::Seed(++seed);
            SceneManager::LoadNow("FightScene");
            player = std::make_unique<FightAutoPlayer>();
            state.ResumeTiming();
        }
        const long before = bench::Allocations();
        Step(*backend, *player);
        allocations += bench::Allocations() - before;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightFrame);

// A frame of the fight while it waits for the player: the hand drawn, nothing moving. Every frame
// runs (as a windowed game's do); none should allocate.
void BM_WaitingFightFrame(benchmark::State& state) {
    HeadlessBackend* backend = StartHeadless();
    Random::Seed(1);
    if (!LoadScene(state, "FightScene")) return;
    FightAutoPlayer player;
    // Until the player would act: its first input is the first drag of the first turn.
    if (PlayUntil(
            state, [&] { return !player.Inputs(backend->NextFrame()).empty(); }, [] { Engine::Get().Tick(); },
            "the automatic player found nothing to play within an hour of frames") < 0)
        return;
    for (int i = 0; i < 600; ++i) Engine::Get().Tick();
    const long before = bench::Allocations();
    for (auto _ : state) Engine::Get().Tick();
    state.counters["allocs/frame"] = double(bench::Allocations() - before) / double(state.iterations());
}
BENCHMARK(BM_WaitingFightFrame);

// Arg 0 steps every frame, 1 skips the settled ones (as --autoplay and --balance do).
void BM_WholeFight(benchmark::State& state) {
    HeadlessBackend* backend = StartHeadless();
    Engine::Get().SetSkipSettledFrames(state.range(0) != 0);
    std::uint32_t seed = 1;
    long frames = 0;
    for (auto _ : state) {
        Random::Seed(seed++);
        if (!LoadScene(state, "FightScene")) return;
        FightAutoPlayer player;
        const long played = PlayUntil(
            state, [] { return FightAutoPlayer::FightOver(); }, [&] { Step(*backend, player); },
            "a fight did not end within an hour of frames");
        if (played < 0) return;
        frames += played;
    }
    state.counters["fights/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/fight"] = double(frames) / double(state.iterations());
    state.counters["skipped/fight"] = double(Engine::Get().SkippedFrames()) / double(state.iterations());
}
BENCHMARK(BM_WholeFight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The same hundred fights (seeds 1 to 100) each run: for counting instructions (callgrind),
// which the timed runs' varying number of fights would blur.
BENCHMARK(BM_WholeFight)->Name("BM_HundredFights")->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_LoadFightScene(benchmark::State& state) {
    StartHeadless();
    if (!LoadScene(state, "FightScene")) return;  // assets and parsed file are cached after the first load
    for (auto _ : state) SceneManager::LoadNow("FightScene");
}
BENCHMARK(BM_LoadFightScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dm

BENCHMARK_MAIN();
