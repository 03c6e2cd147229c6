#include "platform/Engine.h"

#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Random.h"
#include "platform/input/detail/ColliderPointerEvents.h"
#include "platform/input/Input.h"
#include "platform/render/KeptFrame.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Text.h"
#include "platform/scene/detail/RoutineScheduler.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/ui/WidgetEvents.h"
#include "platform/ui/WidgetLayout.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
void PhaseDone() {
    if (World& world = World::Get(); world.Validating()) world.Validate();
}
}  // namespace

Engine::Engine() {
    World::Get().SetPointerHitTest(&ColliderPointerEvents::PointerMeetsCollider);
    // The world goes first: its behaviours' last steps may still read the other globals.
    AddResetHook([] { World::Get().Reset(); });
    AddResetHook(&SceneManager::Reset);
    AddResetHook(&ColliderPointerEvents::Reset);
    AddResetHook(&WidgetEvents::Reset);
    AddResetHook(&WidgetLayout::Reset);
    AddResetHook(&Text::Reset);
    AddResetHook(&Gui::BeginPass);
    AddResetHook(&Time::Reset);
    AddResetHook(&Input::Reset);
    AddResetHook(&Screen::Reset);
    AddResetHook(&KeptFrame::Reset);
    AddResetHook(&Random::Reset);
    AddResetHook(&DataFolder::Reset);
    AddResetHook([this] {
        quit_ = false;
        inputObserver_ = nullptr;
        skipSettled_ = false;
        inputLastFrame_ = false;
        skippedLast_ = false;
        changedSinceSkip_ = false;
        skippedFrames_ = 0;
    });
}

void Engine::SetDrawing(bool drawing) {
    Assets::SetDecodeOnLoad(drawing);
    ParticleSystem::SetSimulated(drawing);
}

void Engine::AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }

void Engine::SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

bool Engine::QuitRequested() const { return quit_ || (backend_ && backend_->QuitRequested()); }

void Engine::Tick() {
    World& world = World::Get();
    Time::Advance(backend_ ? backend_->FrameSeconds() : 1.0 / 60.0);
    AudioDevice::Current().Advance(Time::UnscaledDeltaTime());

    std::vector<PointerEvent> pointer;
    std::vector<std::string> keys;
    if (backend_) backend_->Poll(pointer, keys);
    const bool input = !pointer.empty() || !keys.empty();
    if (inputObserver_ && input) inputObserver_(Time::FrameCount() - 1, pointer, keys);
    Input::BeginFrame(pointer, keys);
    laidOut_ = false;
    const bool afterSkipped = skippedLast_;
    if (skipSettled_ && NothingToDo(input)) {
        ++skippedFrames_;
        return;
    }
    // With no input, scene work or animation to catch up, a frame after skipped ones finds what
    // they found: only its due calls and routines have work, so the steps before them are left out.
    const bool onlyDue = afterSkipped && !RoutineScheduler::Get().ShowSkippedAnimations() && !changedSinceSkip_ &&
                         !input && !SceneManager::Busy();

    SceneManager::ApplyRequestedSwitch();
    PhaseDone();
    SceneManager::CompleteAsyncLoads();
    PhaseDone();
    world.SetFrameInput(input);

    if (!onlyDue) RunInputAndSteps();
    RoutineScheduler::Get().RunDue();
    PhaseDone();
    world.RunLateUpdates();
    PhaseDone();

    if (backend_) backend_->Render();
    Gui::BeginPass();
    world.RunGui();
    if (backend_) backend_->Present();
    KeptFrame::EndFrame();
    PhaseDone();

    world.FlushDestroys();
    PhaseDone();
}

void Engine::RunInputAndSteps() {
    World& world = World::Get();
    // So first frames see widgets where they are drawn; with none due, the layout before the
    // widget events is the frame's only one.
    const bool firstFrames = world.FirstFramesDue();
    if (firstFrames && !laidOut_) WidgetLayout::Update();
    world.RunFirstFrames();
    PhaseDone();

    if (firstFrames || !laidOut_) WidgetLayout::Update();
    bool overWidget = WidgetEvents::PointerOverWidget();
    ColliderPointerEvents::Run(overWidget);
    PhaseDone();
    WidgetEvents::Run();
    PhaseDone();

    world.RunUpdates();
    PhaseDone();
}

bool Engine::NothingToDo(bool input) {
    const bool inputBefore = inputLastFrame_;
    const bool skippedBefore = skippedLast_;
    inputLastFrame_ = input;
    skippedLast_ = false;
    // Only the clocks moved since a skipped frame: what was settled then still is. Code outside
    // the frame may yet ask for a scene, move a node, or attach, switch or wake a behaviour.
    World& world = World::Get();
    changedSinceSkip_ = skippedBefore && SkipStamps{world.Version(), world.ProcessingVersion(), SceneNode::StampClock()} != skipStamps_;
    if (input || inputBefore || SceneManager::Busy() || !RoutineScheduler::Get().NothingDue()) return false;
    if (!skippedBefore || changedSinceSkip_) {
        // The layout the frame's widget events would make first. A box that moved matters to
        // them only when another widget is now under the pointer; the behaviours that read
        // boxes say themselves whether they are settled.
        const bool layoutChanged = WidgetLayout::Update();
        laidOut_ = true;
        if (!world.BehavioursSettled()) return false;
        if (world.PointerProcessors() > 0 && ColliderPointerEvents::PointerMeetsCollider()) return false;
        SceneNode* overWidget = WidgetEvents::WidgetAt(Input::PointerPosition());
        if (layoutChanged && overWidget != WidgetEvents::Hovered()) return false;
        if (ColliderPointerEvents::Engaged(overWidget != nullptr)) return false;
        skipStamps_ = {world.Version(), world.ProcessingVersion(), SceneNode::StampClock()};
    }
    skippedLast_ = true;
    return true;
}

void Engine::Run(long frames) {
    for (long i = 0; (frames <= 0 || i < frames) && !QuitRequested(); ++i) Tick();
}

void Engine::Reset() {
    ResetKeepingAssets();
    Assets::Clear();
}

void Engine::ResetKeepingAssets() {
    for (auto& hook : resetHooks_) hook();
}

}  // namespace dm
