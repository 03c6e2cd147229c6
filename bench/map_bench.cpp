// The campaign map: a headless frame of the shipped map and its loading, the pointer dispatch on a
// map of 1,000 territories and 5,000 points, and taking and restoring the save file of that map.
#include <benchmark/benchmark.h>

#include <cmath>

#include "HeadlessStart.h"
#include "LoadScene.h"

#include "core/Loader.h"
#include "map/CameraController.h"
#include "map/GameManager.h"
#include "map/Hub.h"
#include "map/PointStateMachine.h"
#include "map/PointStates.h"
#include "map/PointVisual.h"
#include "map/TerritoryStateMachine.h"
#include "map/TerritoryStates.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace {
using namespace dm;

// Loader keeps static state that would carry over from one benchmark to the next in the same
// process, so it is reset along with the engine.
HeadlessBackend* Setup() {
    HeadlessBackend* backend = StartHeadless();
    Loader::ResetState();
    return backend;
}

// Queues a move for the frame about to run, so it must be called before that frame's Tick.
void PointerAt(HeadlessBackend& backend, Vec2 at) {
    ScriptedInput s;
    s.frame = backend.NextFrame();
    s.pointer = {PointerEvent::Action::Move, at, 0};
    backend.Queue(s);
}

// The player looking at the map: the pointer glides in a slow circle over the islands, never pressing.
// Argument 0: the opening view; 1: the first island selected, its points' lights and effects on.
void BM_MapSceneTick(benchmark::State& state) {
    HeadlessBackend* backend = Setup();
    if (!LoadScene(state, "MapScene")) return;
    Engine::Get().Tick();
    GameManager::Instance()->SetIsClickable(true);
    if (state.range(0)) World::Get().FindNode("Greenhollow")->GetComponent<TerritoryStateMachine>()->SetStateSelected();
    for (int i = 0; i < 120; ++i) Engine::Get().Tick();  // past the opening fade and the camera's flight
    for (auto _ : state) {
        const double t = double(backend->NextFrame()) / 120.0;
        PointerAt(*backend, {float(640 + 200 * std::cos(t)), float(360 + 150 * std::sin(t))});
        Engine::Get().Tick();
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_MapSceneTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadMapScene(benchmark::State& state) {
    Setup();
    if (!LoadScene(state, "MapScene")) return;
    for (auto _ : state) SceneManager::LoadNow("MapScene");
    Engine::Get().Reset();
}
BENCHMARK(BM_LoadMapScene)->Unit(benchmark::kMicrosecond);

// A square of 1,000 territories with five points each, all open and discovered, seen from above.
struct BigMap {
    // One set of states serves every territory and point, which are given their addresses. The
    // BigMap must therefore outlive the nodes: each benchmark calls Engine::Reset before its map
    // goes out of scope.
    TS_NoDiscover tsNo;
    TS_NoSelected tsOpen;
    TS_Selected tsSelected;
    PS_NoDiscover psNo;
    PS_Discover psDiscover;
    PS_Captured psCaptured;
    PS_Fight psFight;
    GameManager* manager = nullptr;

    void Build() {
        World& w = World::Get();
        w.BeginBuild();
        manager = w.CreateNode("GameManager")->AddComponent<GameManager>();
        SceneNode* cam = w.CreateNode("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 150, 0});
        cam->SetEulerAngles({90, 0, 0});
        cam->AddComponent<Camera>()->fieldOfView = 80;
        cam->AddComponent<CameraController>();
        for (int t = 0; t < 1000; ++t) {
            SceneNode* tn = w.CreateNode("T" + std::to_string(t));
            tn->SetPosition({static_cast<float>(t % 32) * 8 - 128, 0, static_cast<float>(t / 32) * 8 - 128});
            tn->AddComponent<BoxCollider>()->SetSize({6, 1, 6});
            auto* territory = tn->AddComponent<TerritoryStateMachine>();
            territory->_firstState = TerritoryStateMachine::StartState::noSelected;
            territory->m_noDiscover = &tsNo;
            territory->m_noSelected = &tsOpen;
            territory->m_selected = &tsSelected;
            w.CreateNode("Hub", tn)->AddComponent<Hub>();
            for (int p = 0; p < 5; ++p) {
                SceneNode* pn = w.CreateNode("P" + std::to_string(p), tn);
                pn->SetLocalPosition({static_cast<float>(p) - 2, 1, 0});
                pn->AddComponent<BoxCollider>()->SetSize({0.8f, 2, 0.8f});
                auto* point = pn->AddComponent<PointStateMachine>();
                point->_firstState = PointStateMachine::StartState::discover;
                point->m_noDiscover = &psNo;
                point->m_discover = &psDiscover;
                point->m_captured = &psCaptured;
                point->m_fight = &psFight;
                pn->AddComponent<PointVisual>();
                point->dummyUpPoint = Handle<SceneNode>(w.CreateNode("Up", pn));
            }
        }
        w.EndBuild();
        Engine::Get().Tick();
        // The territories' cache, as after the map has loaded (after another scene the manager
        // would end the campaign).
        Loader::SetLastLoadedScene(Loader::Scene::MapScene);
        SceneLoadOperation op;
        manager->LoadSaveFile(op);
        manager->SetIsClickable(true);
    }
};

// The dispatch alone: one ray from the camera through the pointer, hover bookkeeping, no click.
void BM_PointerDispatchBigMap(benchmark::State& state) {
    HeadlessBackend* backend = Setup();
    BigMap map;
    map.Build();
    PointerAt(*backend, {640, 360});  // over the middle territory's middle point
    Engine::Get().Tick();
    for (auto _ : state) map.manager->OnUpdate();
    state.counters["colliders"] = static_cast<double>(BoxCollider::Active().size());
    // 1 when the pointer's ray ends on a point, as a hover needs; a miss would time less work.
    Camera* camera = World::Get().FindNode("Main Camera")->GetComponent<Camera>();
    auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    state.counters["hits a point"] = hit && hit->node->GetComponent<PointStateMachine>() ? 1 : 0;
    Engine::Get().Reset();
}
BENCHMARK(BM_PointerDispatchBigMap)->Unit(benchmark::kMicrosecond);

void BM_SaveFileTakeBigMap(benchmark::State& state) {
    Setup();
    BigMap map;
    map.Build();
    for (auto _ : state) map.manager->CreateSaveFile();
    Engine::Get().Reset();
}
BENCHMARK(BM_SaveFileTakeBigMap)->Unit(benchmark::kMicrosecond);

void BM_SaveFileRestoreBigMap(benchmark::State& state) {
    Setup();
    BigMap map;
    map.Build();
    // The save has to be taken before CurrentSaveFile is read. The loop restores from a copy, so
    // it does not depend on what becomes of the manager's own save meanwhile.
    map.manager->CreateSaveFile();
    SaveFile save = *map.manager->CurrentSaveFile();
    for (auto _ : state) save.Load();
    Engine::Get().Reset();
}
BENCHMARK(BM_SaveFileRestoreBigMap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
