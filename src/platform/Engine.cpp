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
        followUpDue_ = false;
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
    const bool clipEnded = AudioDevice::Current().Advance(Time::UnscaledDeltaTime());

    std::vector<PointerEvent> pointer;
    std::vector<std::string> keys;
    if (backend_) backend_->Poll(pointer, keys);
    const bool input = !pointer.empty() || !keys.empty();
    if (inputObserver_ && input) inputObserver_(Time::FrameCount() - 1, pointer, keys);
    Input::BeginFrame(pointer, keys);
    laidOut_ = false;
    const bool afterSkipped = skippedLast_;
    if (skipSettled_ && NothingToDo(input, clipEnded)) {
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

bool Engine::NothingToDo(bool input, bool clipEnded) {
    const bool inputBefore = inputLastFrame_;
    const bool skippedBefore = skippedLast_;
    const bool followUp = followUpDue_;
    inputLastFrame_ = input;
    skippedLast_ = false;
    // A frame that runs for what it has to do gives the behaviours that process with the
    // frames the next one, as every frame would; that one, run only for them, gives none.
    followUpDue_ = true;
    // Only the clocks moved since a skipped frame: what was settled then still is. Code outside
    // the frame may yet ask for a scene, move a node, attach, switch or wake a behaviour, or
    // change the time scale.
    World& world = World::Get();
    const RoutineScheduler& routines = RoutineScheduler::Get();
    changedSinceSkip_ = skippedBefore && Stamps() != skipStamps_;
    if (input || inputBefore || clipEnded || SceneManager::Busy() || !routines.NothingDueSinceSkipped()) return false;
    if (!skippedBefore || changedSinceSkip_) {
        if (!routines.NothingDue() || world.FrameStepsDue()) return false;
        // The layout the frame's widget events would make first. A box that moved matters to
        // them only when another widget is now under the pointer; the behaviours that read
        // boxes process with the frames, so the frame after the one that moved them runs.
        const bool layoutChanged = WidgetLayout::Update();
        laidOut_ = true;
        // One ray answers both: the behaviours that process on a pointer hit hear of a collider
        // under a widget too, the colliders' own events only of one no widget covers.
        const bool rayCast = world.PointerProcessors() > 0;
        if (rayCast && ColliderPointerEvents::PointerMeetsCollider()) return false;
        SceneNode* overWidget = WidgetEvents::WidgetAt(Input::PointerPosition());
        if (layoutChanged && overWidget != WidgetEvents::Hovered()) return false;
        if (ColliderPointerEvents::Held()) return false;
        if (!rayCast && !overWidget && ColliderPointerEvents::PointerMeetsCollider()) return false;
        if ((followUp || changedSinceSkip_) && world.FrameFollowers() > 0) {
            followUpDue_ = false;
            return false;
        }
        skipStamps_ = Stamps();
    }
    followUpDue_ = false;
    skippedLast_ = true;
    return true;
}

Engine::SkipStamps Engine::Stamps() {
    const World& world = World::Get();
    return {world.Version(), world.ProcessingVersion(), SceneNode::StampClock(), Time::TimeScale(), Time::Paused()};
}

void Engine::Run(long frames) {
    // Quitting is checked before each Tick, so a request already made runs no frame, and one made
    // during a Tick lets it finish.
    for (long i = 0; (frames <= 0 || i < frames) && !QuitRequested(); ++i) Tick();
}

void Engine::Reset() {
    ResetKeepingAssets();
    // Assets go after the hooks, once the world that may use them has been reset.
    Assets::Clear();
}

void Engine::ResetKeepingAssets() {
    for (auto& hook : resetHooks_) hook();
}

}  // namespace dm
