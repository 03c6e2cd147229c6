#pragma once
// A behaviour that hears of the pointer on a collider (BoxCollider) of its node, from the ray the
// main camera casts through the pointer each frame (ColliderPointerEvents):
//   OnPointerEnter, OnPointerExit  when the pointer comes onto the collider and leaves it
//   OnPointerOver                  every frame the pointer is on it, or holds it
//   OnPointerDown, OnPointerUp     the press on it and its release, wherever the pointer is then
//   OnPointerDrag                  every frame between the two, and at the release if it moved
// Only a node's behaviours of this class hear these; the others are not asked. It is a behaviour
// itself, not a second base beside one, so type searches over every behaviour stay quick.
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class ColliderPointerHandler : public NodeBehaviour {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
};

}  // namespace dm
