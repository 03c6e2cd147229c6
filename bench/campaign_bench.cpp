// A whole campaign, headless at 1/60 s a frame, played by the automatic player from the menu to
// the victory screen through the pointer and the keys: frames a campaign, the wall time of one,
// and campaigns per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/AutoPlayer.h"
#include "app/RegisterTypes.h"
#include "platform/Engine.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm {
namespace {

void BM_WholeCampaign(benchmark::State& state) {
    RegisterAllTypes();
    std::uint32_t seed = 1;
    long frames = 0;
    for (auto _ : state) {
        Engine::Get().Reset();
        Time::SetVirtualWallClock(true);
        SceneManager::SetDeterministic(true);
        auto owned = std::make_unique<HeadlessBackend>(1.0 / 60.0);
        HeadlessBackend& backend = *owned;
        Engine::Get().SetBackend(std::move(owned));
        Random::Seed(seed++);
        SceneManager::LoadNow("MenuScene");
        std::ostringstream steps;
        AutoPlayer player(steps);
        while (!player.Done()) {
            for (auto& input : player.Inputs(backend.NextFrame())) backend.Queue(input);
            Engine::Get().Tick();
            ++frames;
        }
    }
    state.counters["campaigns/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/campaign"] = double(frames) / double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCampaign)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm

BENCHMARK_MAIN();
