#pragma once
// The widget event system (frame phase 6, after the collider events). It finds the topmost
// widget under the pointer that catches it (a node with an enabled WidgetPointerTarget whose
// IsPointerTarget() is true, such as an Image, or a Text with raycastTarget, under a canvas that
// catches the pointer: screen canvases from the top, then the canvases in the world, the nearest
// first, then backdrops), and sends the primary button's events to widget behaviours:
//   press       at the button's press, up from the widget hit to the first node that takes it
//   release     at the release, to the node that took the press
//   click       at the release, when it happens over the widget pressed (or one of its
//               ancestors) and no drag was taken: up from the nearest node over both
//   drag start  once the pointer has moved DragThreshold() pixels from the press, up from the
//               widget pressed to the first node that takes it; from then on no click
//   drag        each frame the pointer moves while dragged (the drag start's frame included)
//   drag end    at the release, to the node that took the drag
// A node "takes" a step when one of its behaviours is a handler of it (WidgetHandlers.h); one
// that takes the click takes the press too (a Button). Every WidgetPointerState hears every frame,
// through OnWidgetPointerState, whether the pointer is over its node and pressing it (a Button
// tints its image).
#include "platform/base/Math.h"

namespace dm {

class SceneNode;

class WidgetEvents {
public:
    // The topmost widget node under a screen point that catches the pointer, or null
    // (using the last layout).
    static SceneNode* WidgetAt(Vec2 screen);
    // Pixels the pointer moves from the press before a drag starts (grows with the window, so
    // a finger's wobble on a dense phone screen is not a drag).
    static float DragThreshold();

private:
    // The frame phase and the reset hook, run by the engine alone.
    friend class Engine;
    // Finds the widget under the pointer in this frame's layout (WidgetLayout::Update); true
    // when there is one, which keeps the pointer from the colliders beneath.
    static bool PointerOverWidget();
    // The widget the pointer was over in the last frame that ran the widget events, if it stands.
    static SceneNode* Hovered();
    static void Run();
    static void Reset();
};

}  // namespace dm
