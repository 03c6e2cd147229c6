#pragma once
// Sends pointer enter/over/exit/down/drag/up to the ColliderPointerHandlers of the node whose
// collider the main camera's ray through the pointer hits (frame phase, before the widget event
// system).
// A pressed collider captures the pointer: over, drag and up go to it until the release, and
// the pointer enters or leaves nothing meanwhile; a leave, if the pointer is elsewhere, comes
// on the frame of the release, after the up.
#include "platform/object/Object.h"

namespace dm {

class SceneNode;

class ColliderPointerEvents {
public:
    // `blocked`: the pointer is over a widget, which keeps it from the colliders beneath.
    static void Run(bool blocked);
    // Whether a collider hears of the pointer in a frame without input for what happened
    // before it: the pointer was over it last frame, or it holds the pointer. (One under the
    // pointer, with no widget over it, hears of it too: PointerMeetsCollider.)
    static bool Held();
    // Whether the main camera's ray through the pointer meets a collider, widgets or not.
    static bool PointerMeetsCollider();
    static void Reset();
};

}  // namespace dm
