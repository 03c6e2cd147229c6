#pragma once
// What a widget behaviour hears from the widget event system (WidgetEvents.h). A behaviour takes
// part by deriving, besides NodeBehaviour, from the handlers of what it wants to hear (to catch
// the pointer, it is a WidgetPointerTarget, WidgetPointerTarget.h):
//   WidgetPointerState   hears every frame whether the pointer is over its node and pressing it
//   WidgetPressHandler, WidgetReleaseHandler, WidgetClickHandler, WidgetDragHandler
//                        take the press, the release, the click, the drag
// A node takes a step when one of its behaviours is a handler of it; a node with a click handler
// takes the press too, so the click's press shows (a Button's tint) with no press handler.
#include "platform/base/Math.h"

namespace dm {

struct PointerEventData {
    Vec2 position{0, 0};       // pixels, origin at the bottom left
    Vec2 delta{0, 0};          // movement since the last event
    Vec2 pressPosition{0, 0};  // where the press began
    int button = 0;
};

class WidgetPointerState {
public:
    // Every frame, while its behaviour is active and enabled under a canvas: whether the pointer
    // is over its node (or a child) and whether it holds the press its node took.
    virtual void OnWidgetPointerState(bool hovered, bool pressed) = 0;

protected:
    ~WidgetPointerState() = default;
};

class WidgetPressHandler {
public:
    virtual void OnWidgetPress(const PointerEventData& data) = 0;

protected:
    ~WidgetPressHandler() = default;
};

class WidgetReleaseHandler {
public:
    virtual void OnWidgetRelease(const PointerEventData& data) = 0;

protected:
    ~WidgetReleaseHandler() = default;
};

class WidgetClickHandler {
public:
    virtual void OnWidgetClick(const PointerEventData& data) = 0;

protected:
    ~WidgetClickHandler() = default;
};

// Takes the drag start; the moves and the end of the drag it took come to it too.
class WidgetDragHandler {
public:
    virtual void OnWidgetDragStart(const PointerEventData&) {}
    virtual void OnWidgetDrag(const PointerEventData&) {}
    virtual void OnWidgetDragEnd(const PointerEventData&) {}

protected:
    ~WidgetDragHandler() = default;
};

}  // namespace dm
