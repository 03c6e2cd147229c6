// How the frame's cost grows with the amount of work, at 1k, 10k and 100k: waiting routines and
// delayed calls (which should cost nothing), nodes with a behaviour, and nodes destroyed in one
// frame (which should grow linearly).
#include <benchmark/benchmark.h>

#include "app/RegisterTypes.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/World.h"

namespace {
using namespace dm;

class Sleeper : public NodeBehaviour {
public:
    int woken = 0;
    int updates = 0;
    void Wake() { ++woken; }
    void OnUpdate() override { ++updates; }
    static void Describe(TypeBuilder<Sleeper>& t) { t.Operation("Wake", &Sleeper::Wake); }
    static TimedRoutine Sleep() { co_await Seconds{1e6f}; }
};

void Setup() {
    RegisterAllTypes();
    TypeRegistry::Register<Sleeper, NodeBehaviour>("Sleeper");
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(1.0 / 60.0));
}

void Scales(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond); }

// Frames while n routines or delayed calls, shared among 100 behaviours, wait for a time far
// away: as cheap as with none.
template <class Schedule>
void TickWhileWaiting(benchmark::State& state, Schedule schedule) {
    Setup();
    std::vector<Sleeper*> owners;
    for (int i = 0; i < 100; ++i) owners.push_back(World::Get().CreateNode("s")->AddComponent<Sleeper>());
    for (long i = 0; i < state.range(0); ++i) schedule(*owners[static_cast<std::size_t>(i) % owners.size()]);
    Engine::Get().Tick();
    for (auto _ : state) Engine::Get().Tick();
    Engine::Get().Reset();
}

void BM_TickWithWaitingRoutines(benchmark::State& state) {
    TickWhileWaiting(state, [](Sleeper& s) { s.StartRoutine(Sleeper::Sleep()); });
}
BENCHMARK(BM_TickWithWaitingRoutines)->Apply(Scales);

void BM_TickWithWaitingDelayedCalls(benchmark::State& state) {
    TickWhileWaiting(state, [](Sleeper& s) { s.Invoke("Wake", 1e6f); });
}
BENCHMARK(BM_TickWithWaitingDelayedCalls)->Apply(Scales);

// A frame of n nodes, each with a behaviour that updates.
void BM_TickWithNodes(benchmark::State& state) {
    Setup();
    for (long i = 0; i < state.range(0); ++i) World::Get().CreateNode("n")->AddComponent<Sleeper>();
    Engine::Get().Tick();
    for (auto _ : state) Engine::Get().Tick();
    Engine::Get().Reset();
}
BENCHMARK(BM_TickWithNodes)->Apply(Scales);

// The frame that destroys n nodes (siblings, each with a behaviour, a routine and a delayed call).
void BM_DestroyNodesInOneFrame(benchmark::State& state) {
    Setup();
    SceneNode* parent = World::Get().CreateNode("parent");
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<SceneNode*> nodes;
        for (long i = 0; i < state.range(0); ++i) {
            SceneNode* node = World::Get().CreateNode("n", parent);
            auto* s = node->AddComponent<Sleeper>();
            s->StartRoutine(Sleeper::Sleep());
            s->Invoke("Wake", 1e6f);
            nodes.push_back(node);
        }
        Engine::Get().Tick();
        for (SceneNode* node : nodes) World::Destroy(node);
        state.ResumeTiming();
        Engine::Get().Tick();
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_DestroyNodesInOneFrame)->Apply(Scales);

}  // namespace

BENCHMARK_MAIN();
