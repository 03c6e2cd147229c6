#pragma once
// A widget behaviour that catches the pointer (an Image, a Text with raycastTarget) is a
// WidgetPointerTarget: the widget event system's hit test finds the topmost node with an enabled
// one that says so (WidgetEvents.h). It is a behaviour itself, not a second base beside one: the
// type searches that look at every behaviour stay quick over the many images and texts.
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class WidgetPointerTarget : public NodeBehaviour {
public:
    // Whether it catches the pointer now (while it is enabled under a canvas).
    virtual bool IsPointerTarget() const = 0;
};

// Whether a behaviour is a pointer target that catches the pointer now.
bool IsPointerTarget(const NodeBehaviour& behaviour);

// Whether a behaviour's class is a WidgetPointerTarget, and whether a WidgetPointerState
// (WidgetHandlers.h): asked of every behaviour the layout and the hit test meet, and worked out
// once a class, as a search through its bases costs more than the rest of the question.
struct WidgetSides {
    bool pointerTarget = false;
    bool pointerState = false;
};
WidgetSides WidgetSidesOf(const NodeBehaviour& behaviour);

}  // namespace dm
