// Sound's share of a frame: event sources recomputing volume and pitch, and a play's whole life
// (node, audio source, routine, destruction).
#include <benchmark/benchmark.h>

#include "app/RegisterTypes.h"
#include "audio/AudioManager.h"
#include "audio/EventSource.h"
#include "platform/Engine.h"
#include "platform/scene/World.h"
#include "platform/headless/HeadlessBackend.h"

namespace {
using namespace dm;

// AudioManager is the only node made here. The pointer stays good until the next Engine::Reset, so
// each benchmark resets only once its loop is over.
AudioManager* Setup() {
    RegisterAllTypes();
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(1.0 / 60.0));
    return World::Get().CreateNode("Audio")->AddComponent<AudioManager>();
}

void BM_TickWith32PlayingSources(benchmark::State& state) {
    AudioManager* manager = Setup();
    for (int i = 0; i < 32; ++i) manager->PlayEvent("menuMusic", AudioLayers::gameMusic);
    // One frame runs untimed, so work the 32 new sources do only on their first frame stays out of
    // the figure.
    Engine::Get().Tick();
    for (auto _ : state) Engine::Get().Tick();
    Engine::Get().Reset();
}
BENCHMARK(BM_TickWith32PlayingSources);

void BM_PlayAndEndAClip(benchmark::State& state) {
    AudioManager* manager = Setup();
    for (auto _ : state) {
        Handle<EventSource> source(manager->PlayEvent("select"));
        // The fade lasts one headless frame, 1/60 s. The handle tests false once the source is
        // destroyed, which ends the loop below.
        source->StopWithFadeOut(1.0f / 60.0f);
        while (source) Engine::Get().Tick();
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_PlayAndEndAClip);

}  // namespace

BENCHMARK_MAIN();
