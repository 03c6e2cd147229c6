// A whole campaign, headless at 1/60 s a frame, played by the automatic player from the menu to
// the victory screen through the pointer and the keys: frames a campaign and those that ran, the
// wall time of one, and campaigns per second; with every frame run (/0) and with the frames in
// which nothing happens skipped, as --autoplay does (/1).
#include <benchmark/benchmark.h>

#include <sstream>

#include "HeadlessStart.h"
#include "LoadScene.h"
#include "app/AutoPlayer.h"
#include "platform/base/Random.h"

namespace dm {
namespace {

void BM_WholeCampaign(benchmark::State& state) {
    std::uint32_t seed = 1;
    long frames = 0, skipped = 0;
    for (auto _ : state) {
        HeadlessBackend& backend = *StartHeadless();
        Engine::Get().SetSkipSettledFrames(state.range(0) != 0);
        Random::Seed(seed++);
        if (!LoadScene(state, "MenuScene")) break;
        std::ostringstream steps;
        AutoPlayer player(steps);
        const long played = PlayUntil(
            state, [&] { return player.Done(); },
            [&] {
                for (auto& input : player.Inputs(backend.NextFrame())) backend.Queue(input);
                Engine::Get().Tick();
            },
            "a campaign did not reach the victory screen within an hour of frames");
        if (played < 0) break;
        frames += played;
        skipped += Engine::Get().SkippedFrames();
    }
    state.counters["campaigns/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/campaign"] = double(frames) / double(state.iterations());
    state.counters["run/campaign"] = double(frames - skipped) / double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCampaign)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dm

BENCHMARK_MAIN();
