// The engine layer's hot paths: one headless frame, a ray cast, and building a scene.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/RegisterTypes.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/Engine.h"
#include "platform/object/LoadContext.h"
#include "platform/input/Physics.h"
#include "platform/assets/SceneFile.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"
#include "platform/headless/HeadlessBackend.h"

namespace {
using namespace dm;

// Sets the node's yaw outright from the game time instead of adding to it each frame, so no error
// builds up: at speed 30 a game time of 2 gives a yaw of 60.
class Spinner : public NodeBehaviour {
public:
    float speed = 30;
    // The name here is the key under which the scene built below gives each child's Spinner its
    // speed.
    static void Describe(TypeBuilder<Spinner>& t) { t.Field("speed", &Spinner::speed); }
    void OnUpdate() override { Node()->SetLocalEulerAngles({0, speed * static_cast<float>(Time::GameTime()), 0}); }
};

// Does next to nothing, so a tick of many of them is the engine's own cost.
class Counter : public NodeBehaviour {
public:
    long updates = 0;
    static void Describe(TypeBuilder<Counter>&) {}
    void OnUpdate() override { ++updates; }
};

// The library may call a benchmark function several times while it settles the iteration count, so
// each call starts here with a reset engine and a new backend.
void Setup() {
    RegisterAllTypes();
    TypeRegistry::Register<Spinner, NodeBehaviour>("Spinner");
    TypeRegistry::Register<Counter, NodeBehaviour>("Counter");
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(1.0 / 60.0));
}

// Spinner: each turns its node (a sine and a cosine, and the node marked moved); Counter: the
// engine's part alone.
template <class Behaviour>
void BM_HeadlessTick1000Behaviours(benchmark::State& state) {
    Setup();
    for (int i = 0; i < 1000; ++i) World::Get().CreateNode("n" + std::to_string(i))->AddComponent<Behaviour>();
    // One tick ahead of the timed loop keeps what the first frame does only once out of the
    // figure.
    Engine::Get().Tick();
    for (auto _ : state) Engine::Get().Tick();
    Engine::Get().Reset();
}
BENCHMARK(BM_HeadlessTick1000Behaviours<Spinner>);
BENCHMARK(BM_HeadlessTick1000Behaviours<Counter>);

void BM_Raycast1000Boxes(benchmark::State& state) {
    Setup();
    SceneNode* camNode = World::Get().CreateNode("cam");
    camNode->SetTag("MainCamera");
    camNode->SetPosition({0, 0, -50});
    auto* cam = camNode->AddComponent<Camera>();
    for (int i = 0; i < 1000; ++i) {
        SceneNode* n = World::Get().CreateNode("box");
        // A grid 40 wide and 25 high, in seven depths: box 999 lands at x 19, y 12, z 5.
        n->SetPosition({static_cast<float>(i % 40) - 20, static_cast<float>(i / 40) - 12, static_cast<float>(i % 7)});
        n->SetLocalEulerAngles({0, static_cast<float>(i), 0});
        n->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    }
    // Built once, outside the loop, so only the cast is timed.
    Ray ray = cam->ScreenPointToRay({641, 359});
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(ray));
    Engine::Get().Reset();
}
BENCHMARK(BM_Raycast1000Boxes);

void BM_BuildScene1000NodesFromParsedForm(benchmark::State& state) {
    Setup();
    nlohmann::json nodes = nlohmann::json::array();
    // 100 parents with nine children each make the 1,000 nodes.
    for (int i = 0; i < 100; ++i) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 9; ++c)
            children.push_back({{"name", "c" + std::to_string(c)},
                                {"position", {c, 0, 0}},
                                {"components", {{{"type", "Spinner"}, {"speed", c}}}}});
        // The JSON library turns a brace list of string-led pairs into an object; the extra braces
        // around it make "components" an array of one.
        nodes.push_back({{"name", "n" + std::to_string(i)},
                         {"components", {{{"type", "BoxCollider"}, {"size", {1, 2, 1}}}}},
                         {"children", children}});
    }
    nlohmann::json file = {{"nodes", nodes}};
    for (auto _ : state) {
        World& w = World::Get();
        // Each pass starts from an empty scene, so nodes don't pile up; replacing the previous
        // pass's scene is part of the measured time.
        w.ReplaceScenes(std::make_unique<Scene>("Bench"));
        LoadContext ctx("scenes/Bench.json", nullptr);
        SceneBuilder builder(ctx);
        w.BeginBuild();
        builder.BuildScene(file, w.ActiveScene());
        w.EndBuild();
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_BuildScene1000NodesFromParsedForm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
