#include "platform/Engine.h"

#include "platform/input/ColliderPointerEvents.h"
#include "platform/ui/Gui.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/ui/WidgetEvents.h"
#include "platform/ui/WidgetLayout.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/World.h"

namespace dm {

Engine& Engine::Get() {
    static Engine e;
    return e;
}

void Engine::SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

bool Engine::QuitRequested() const { return quit_ || (backend_ && backend_->QuitRequested()); }

void Engine::Tick() {
    World& world = World::Get();
    Time::Advance(backend_ ? backend_->FrameSeconds() : 1.0 / 60.0);
    AudioDevice::Current().Advance(Time::UnscaledDeltaTime());

    std::vector<PointerEvent> pointer;
    std::vector<std::string> keys;
    if (backend_) backend_->Poll(pointer, keys);
    Input::BeginFrame(pointer, keys);

    SceneManager::ApplyRequestedSwitch();
    SceneManager::CompleteAsyncLoads();

    WidgetLayout::Update();  // so first frames see widgets where they are drawn
    world.RunFirstFrames();

    bool overWidget = WidgetEvents::PointerOverWidget();
    ColliderPointerEvents::Run(overWidget);
    WidgetEvents::Run();

    world.RunUpdates();
    RoutineScheduler::Get().RunDue();
    world.RunLateUpdates();

    if (backend_) backend_->Render();
    Gui::BeginPass();
    world.RunGui();
    if (backend_) backend_->Present();

    world.FlushDestroys();
}

void Engine::Run(long frames) {
    for (long i = 0; (frames <= 0 || i < frames) && !QuitRequested(); ++i) Tick();
}

void Engine::Reset() {
    World::Get().Reset();
    SceneManager::Reset();
    ColliderPointerEvents::Reset();
    WidgetEvents::Reset();
    Gui::BeginPass();
    Time::Reset();
    Input::Reset();
    quit_ = false;
}

}  // namespace dm
