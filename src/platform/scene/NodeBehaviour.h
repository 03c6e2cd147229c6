#pragma once
// A script or component attached to a SceneNode. The engine calls its steps:
//   OnCreate   once, when first attached to an active node (or when its node first becomes active)
//   OnEnable   each time it becomes enabled on an active node (right after OnCreate the first time)
//   OnStart    once, on the first frame after it was created enabled and active
//   OnUpdate   every frame while enabled and active, and processing (SetProcessing)
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, when destroyed at the end of a frame (only if OnCreate ran)
//   OnGui      every frame after rendering, for immediate drawing
// (The pointer's events are the layers' own: a collider's in input/ColliderPointerHandler.h, a
// widget's in ui/WidgetHandlers.h.)
// Behaviours run in their class's execution order (lower first), then in creation order.
#include <optional>
#include <string>
#include <type_traits>

#include "platform/object/Object.h"
#include "platform/scene/Routine.h"

namespace dm {

class SceneNode;

class NodeBehaviour : public Object {
public:
    NodeBehaviour() = default;
    ~NodeBehaviour() override = default;

    SceneNode* Node() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    int ExecutionOrder() const;

    // Timed routines owned by this behaviour (stopped with its node).
    RoutineHandle StartRoutine(TimedRoutine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Delayed call of one of this behaviour's operations by name, after `delay` game seconds.
    void Invoke(const std::string& operation, float delay);
    void CancelInvoke(const std::string& operation = "");
    bool IsInvoking(const std::string& operation) const;

    template <class T>
    T* GetComponent() const;

    // When the engine calls this behaviour's per-frame steps (OnUpdate, OnLateUpdate, OnGui).
    // A behaviour processes every frame unless it says otherwise: it turns processing off while
    // it rests and on again when it has something to do. Its first frame, routines, delayed
    // calls and pointer and widget events reach it either way. A headless run skips the frames
    // in which nothing processes every frame and nothing else is due (Engine::SetSkipSettledFrames).
    enum class Processing : unsigned char {
        kEveryFrame,
        kOff,
        // On frames with input, and on those in which the pointer, through the main camera,
        // meets a collider (widgets or not): a hover that follows what is under the pointer,
        // also when it moves under a pointer that stands still.
        kOnPointerHit,
        // On frames with input: what answers keys.
        kOnInput,
        // On the frames that run: for what shows what other code changes (a count, a label, a
        // node that follows another) and for what catches up on the frames it missed (a
        // particle system, a shake the pointer cannot meet). Its steps read no clock but to
        // catch up, so a frame skipped would have changed nothing they do. Shown in the late
        // update, what a frame's routines did shows on that frame; an update, which comes
        // before them, also gets the frame after each one that ran for another reason, as
        // every frame would give it.
        kWithFrames,
    };
    void SetProcessing(Processing processing);
    Processing GetProcessing() const { return processing_; }

    // Lifecycle steps (public so the engine and tests can drive them; game code never calls
    // them directly).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    // Every frame after the timed routines and delayed calls, before the frame is drawn: for
    // what shows state that routines change (a pile's count).
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGui() {}

    bool HasCreated() const { return created_; }
    bool HasStarted() const { return started_; }
    // Creation order among behaviours (0 before being attached).
    long Sequence() const { return sequence_; }

    // The frame steps a class overrides: the frame loop calls a behaviour only for these.
    enum Call : unsigned { kUpdate = 1, kLateUpdate = 2, kGui = 4, kFrameSteps = 7 };
    template <class T>
    static constexpr unsigned OverriddenCalls();
    bool Overrides(Call call) const { return (calls_ & call) != 0; }

protected:
    // A class's copy assignment copies its own state, never the identity, node or lifecycle of
    // the behaviour (a kept copy of a scene set back, NodeCopy.h).
    NodeBehaviour& operator=(const NodeBehaviour&) { return *this; }

private:
    friend class World;
    friend class SceneNode;
    friend class NodeCopier;
    SceneNode* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    Processing processing_ = Processing::kEveryFrame;
    // It has started a routine or asked for a delayed call: only then does switching it off or
    // destroying it ask the scheduler for what to stop.
    bool scheduled_ = false;
    long sequence_ = 0;
    // Set by AddComponent from the class; every step for a behaviour attached another way.
    unsigned calls_ = kFrameSteps;
    // The class's execution order, read from the registry once: sorts compare it often.
    mutable std::optional<int> executionOrder_;
};

template <class T>
constexpr unsigned NodeBehaviour::OverriddenCalls() {
    // &T::Step names NodeBehaviour's own step unless T or a base between overrides it.
    unsigned calls = 0;
    if (!std::is_same_v<decltype(&T::OnUpdate), void (NodeBehaviour::*)()>) calls |= kUpdate;
    if (!std::is_same_v<decltype(&T::OnLateUpdate), void (NodeBehaviour::*)()>) calls |= kLateUpdate;
    if (!std::is_same_v<decltype(&T::OnGui), void (NodeBehaviour::*)()>) calls |= kGui;
    return calls;
}

}  // namespace dm

#include "platform/scene/SceneNode.h"

namespace dm {
template <class T>
T* NodeBehaviour::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}
}  // namespace dm
