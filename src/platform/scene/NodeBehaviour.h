#pragma once
// A script or component attached to a SceneNode. The engine calls its steps:
//   OnCreate   once, when first attached to an active node (or when its node first becomes active)
//   OnEnable   each time it becomes enabled on an active node (right after OnCreate the first time)
//   OnStart    once, on the first frame after it was created enabled and active
//   OnUpdate   every frame while enabled and active, and processing (SetProcessing)
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, when destroyed at the end of a frame (only if OnCreate ran)
//   OnGui      every frame after rendering, for immediate drawing
//   OnPointerEnter/Over/Exit/Down/Drag/Up  for pointer events on a collider of its node
//   OnWidgetPress/Release/Click/DragStart/Drag/DragEnd, OnWidgetPointerState  for the widget
//              event system (WidgetEvents.h)
// Behaviours run in their class's execution order (lower first), then in creation order.
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/Math.h"
#include "platform/object/Object.h"
#include "platform/scene/Routine.h"

namespace dm {

class SceneNode;

// What the widget event system tells a widget's behaviours.
struct PointerEventData {
    Vec2 position{0, 0};       // pixels, origin at the bottom left
    Vec2 delta{0, 0};          // movement since the last event
    Vec2 pressPosition{0, 0};  // where the press began
    int button = 0;
};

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
        // On the frames that run, and on the one after each frame that ran for another reason,
        // as every frame would give it: for what shows what other code changes (a count, a
        // label, a node that follows another) and for what catches up on the frames it missed
        // (a particle system, a shake the pointer cannot meet). Its steps read no clock but to
        // catch up, so a frame skipped would have changed nothing they do.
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
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    // Widget events go up from the widget hit to the first node with a behaviour that
    // overrides the step (these defaults tell the event system they were not overridden).
    virtual void OnWidgetPress(const PointerEventData&) { widgetStepIgnored_ = true; }
    virtual void OnWidgetRelease(const PointerEventData&) { widgetStepIgnored_ = true; }
    virtual void OnWidgetClick(const PointerEventData&) { widgetStepIgnored_ = true; }
    virtual void OnWidgetDragStart(const PointerEventData&) { widgetStepIgnored_ = true; }
    virtual void OnWidgetDrag(const PointerEventData&) { widgetStepIgnored_ = true; }
    virtual void OnWidgetDragEnd(const PointerEventData&) { widgetStepIgnored_ = true; }
    // A widget that catches the pointer (an Image, a Text with raycastTarget) says so, and one
    // that shows the pointer (a Button's tints) hears every frame, while it is active and
    // enabled under a canvas, whether the pointer is over its node and pressing it.
    virtual bool IsPointerTarget() const { return false; }
    virtual void OnWidgetPointerState(bool /*hovered*/, bool /*pressed*/) {}

    bool HasCreated() const { return created_; }
    bool HasStarted() const { return started_; }
    // Creation order among behaviours (0 before being attached).
    long Sequence() const { return sequence_; }

    // The frame steps a class overrides: the frame loop calls a behaviour only for these, and
    // the widget event system tells only these of the pointer.
    enum Call : unsigned { kUpdate = 1, kLateUpdate = 2, kGui = 4, kPointerState = 8, kAllCalls = 15, kFrameSteps = 7 };
    template <class T>
    static constexpr unsigned OverriddenCalls();
    bool Overrides(Call call) const { return (calls_ & call) != 0; }

private:
    friend class World;
    friend class SceneNode;
    friend class WidgetEvents;
    static inline bool widgetStepIgnored_ = false;
    SceneNode* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    Processing processing_ = Processing::kEveryFrame;
    long sequence_ = 0;
    // Set by AddComponent from the class; every step for a behaviour attached another way.
    unsigned calls_ = kAllCalls;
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
    if (!std::is_same_v<decltype(&T::OnWidgetPointerState), void (NodeBehaviour::*)(bool, bool)>) calls |= kPointerState;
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
