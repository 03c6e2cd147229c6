// Whole fights on the fight's rules alone, as --balance plays them: fights a second on one
// thread, and heap allocations a fight once the first has given the state its room. Pin it to
// one core (taskset -c 2 build/rules_bench) for figures that compare.
#include <benchmark/benchmark.h>

#include <string>

#include "CountedAllocations.h"
#include "HeadlessStart.h"
#include "app/CoreFight.h"
#include "fight/AiPatternsModel.h"
#include "platform/assets/Assets.h"

namespace dm {
namespace {

// Arg 0: the fight scene's own enemy; 1: the dragon, the longest fights.
void BM_FightOnTheRules(benchmark::State& state) {
    StartHeadless();
    CoreFight core;
    std::string error;
    if (!core.Load(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    AiPatternsModel* enemy = state.range(0) ? Assets::Load<AiPatternsModel>("data/enemies/Dragon.json") : nullptr;
    CoreFight::Result result;
    std::uint32_t seed = 1;
    core.Play(seed++, enemy, result);  // gives the state and the result their room
    long turns = 0, unfinished = 0, allocations = 0;
    for (auto _ : state) {
        const long before = bench::Allocations();
        core.Play(seed++, enemy, result);
        allocations += bench::Allocations() - before;
        turns += result.turns;
        unfinished += !result.finished;
    }
    if (unfinished) state.SkipWithError("a fight on the rules did not end");
    state.counters["fights/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/fight"] = double(allocations) / double(state.iterations());
    state.counters["turns/fight"] = double(turns) / double(state.iterations());
}
BENCHMARK(BM_FightOnTheRules)->Arg(0)->Arg(1);

}  // namespace
}  // namespace dm

BENCHMARK_MAIN();
