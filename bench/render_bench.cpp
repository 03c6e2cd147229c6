// Frame time of the windowed game at 1280 x 720 on whatever GL the machine gives (on a machine
// without a display: SDL's offscreen driver on Mesa's software renderer). Each frame is the
// whole tick, drawing and presenting included, waited for with glFinish so nothing is left
// queued. Goal: under 16 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <epoxy/gl.h>

#include "LoadScene.h"
#include "app/RegisterTypes.h"
#include "map/TerritoryStateMachine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/assets/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/render/Texture.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlBackend.h"

namespace {
using namespace dm;

// Opens the window; false (and the benchmark skipped) when there is no GL. Argument 1 turns
// multisampling on, as screenshots have it; 0 plays as the game does (off on a software
// renderer).
bool Open(benchmark::State& state) {
    RegisterAllTypes();
    // SDL reads this variable when it starts its video, so it must be set before the window is
    // created. A driver the user has already chosen is left alone.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Get().Reset();
    Time::SetVirtualWallClock(true);
    SceneManager::SetDeterministic(true);
    SdlBackend::Settings settings;
    // Game time moves 1/60 s a frame however long drawing takes, so slow and fast machines draw
    // the same sequence of frames.
    settings.fixedStep = 1.0 / 60.0;
    // With vsync on, each frame would wait for the display's refresh and the measured time would
    // hide the real cost.
    settings.window.vsync = false;
    // Reads argument 0, so every benchmark that calls Open must be registered with an Arg.
    settings.window.multisample = state.range(0) ? WindowSettings::Multisample::On : WindowSettings::Multisample::UnlessSoftware;
    std::string error;
    auto backend = SdlBackend::Create(settings, error);
    if (!backend) {
        // No backend is set on this path, so the caller must return at once.
        state.SkipWithError(error.c_str());
        return false;
    }
    // The description is read before the next line moves the backend into the engine.
    state.SetLabel(backend->Window().Description());
    Engine::Get().SetBackend(std::move(backend));
    return true;
}

// The timed part shared by all the benchmarks here. It expects Open to have succeeded and the
// scene to be in place, and it takes both down at the end.
void Frames(benchmark::State& state) {
    for (int i = 0; i < 30; ++i) Engine::Get().Tick();  // warm: textures, glyphs, particles
    // The cast holds because Open sets an SdlBackend and nothing replaces it before this point.
    auto* backend = static_cast<SdlBackend*>(Engine::Get().GetBackend());
    for (auto _ : state) {
        Engine::Get().Tick();
        glFinish();
    }
    // The renderer belongs to the backend, so its count is read before the backend is dropped
    // below.
    state.counters["draw calls"] = backend->Renderer().DrawCalls();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The world goes first, while the window and its GL context still exist. Dropping the backend
    // then lets the next run open a window with its own multisampling.
    Engine::Get().Reset();
    Engine::Get().SetBackend(nullptr);
}

void BM_ShowcaseFrame(benchmark::State& state) {
    if (!Open(state) || !LoadScene(state, "ShowcaseScene")) return;
    Frames(state);
}
BENCHMARK(BM_ShowcaseFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The campaign map. Second argument 0: the opening view, every island, the clouds and the moon
// behind them, the welcome panel over it; 1: the first island selected and flown to, its points'
// lights, pillars and enemies shown.
void BM_MapFrame(benchmark::State& state) {
    if (!Open(state) || !LoadScene(state, "MapScene")) return;
    if (state.range(1)) {
        Engine::Get().Tick();
        World::Get().FindNode("Greenhollow")->GetComponent<TerritoryStateMachine>()->SetStateSelected();
        for (int i = 0; i < 120; ++i) Engine::Get().Tick();  // the camera's flight
    }
    Frames(state);
}
BENCHMARK(BM_MapFrame)->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// 500 lit meshes, 200 lines, 1,000 particles and 300 widgets.
void BM_BusyFrame(benchmark::State& state) {
    if (!Open(state)) return;
    World& w = World::Get();
    SceneNode* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 8, -26});
    cam->SetLocalEulerAngles({16, 0, 0});
    cam->AddComponent<Camera>();
    w.CreateNode("Sun")->AddComponent<Light>()->Node()->SetLocalEulerAngles({40, -30, 0});
    for (int i = 0; i < 3; ++i) {
        SceneNode* n = w.CreateNode("Lamp");
        n->SetPosition({-8.0f + 8.0f * static_cast<float>(i), 2, 0});
        auto* l = n->AddComponent<Light>();
        l->type = Light::Kind::Point;
        l->range = 8;
    }
    static std::vector<std::unique_ptr<Material>> materials;
    materials.clear();
    for (int i = 0; i < 8; ++i) {
        materials.push_back(std::make_unique<Material>());
        materials.back()->color = {0.3f + 0.08f * static_cast<float>(i), 0.6f, 0.9f - 0.1f * static_cast<float>(i), 1};
    }
    const MeshRenderer::Mesh shapes[] = {MeshRenderer::Mesh::Cube, MeshRenderer::Mesh::Prism, MeshRenderer::Mesh::Sphere,
                                         MeshRenderer::Mesh::Cylinder};
    for (int i = 0; i < 500; ++i) {
        SceneNode* n = w.CreateNode("Mesh");
        n->SetPosition({static_cast<float>(i % 25) - 12.0f, static_cast<float>((i / 25) % 4) * 1.2f,
                        static_cast<float>(i / 100) * 3.0f + static_cast<float>(i % 7) * 0.3f});
        n->SetLocalScale(Vec3(0.8f));
        auto* r = n->AddComponent<MeshRenderer>();
        r->mesh = shapes[i % 4];
        r->sharedMaterial = materials[static_cast<std::size_t>(i % 8)].get();
    }
    for (int i = 0; i < 200; ++i) {
        auto* line = w.CreateNode("Line")->AddComponent<LineRenderer>();
        float x = static_cast<float>(i % 40) * 0.6f - 12.0f;
        line->positions = {{x, 6, static_cast<float>(i / 40)}, {x + 1.5f, 7.5f, static_cast<float>(i / 40) + 2}};
    }
    for (int i = 0; i < 10; ++i) {
        SceneNode* n = w.CreateNode("Sparks");
        n->SetPosition({-10.0f + 2.2f * static_cast<float>(i), 3, 2});
        auto* ps = n->AddComponent<ParticleSystem>();
        ps->looping = true;
        ps->maxParticles = 100;
        ps->emissionRate = 400;
        ps->startLifetime = 5;
        ps->startSpeed = 0.4f;
        ps->Play();
    }
    SceneNode* canvas = w.CreateNode("HUD");
    canvas->AddComponent<Canvas>();
    Texture* white = Texture::Solid({1, 1, 1, 1});
    for (int i = 0; i < 300; ++i) {
        SceneNode* n = w.CreateNode("Widget", canvas);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({static_cast<float>(i % 20) * 64.0f, static_cast<float>(i / 20) * 48.0f});
        rt->SetSizeDelta({60, 44});
        if (i % 2 == 0) {
            auto* img = n->AddComponent<Image>();
            img->sprite = white;
            img->color = {0.1f, 0.15f, 0.3f, 0.7f};
        } else {
            auto* t = n->AddComponent<Text>();
            t->text = "+" + std::to_string(i);
            t->fontSize = 24;
        }
    }
    Frames(state);
}
BENCHMARK(BM_BusyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
