#pragma once
// Shows a node while the pointer is on this node's collider (a card's glow); the card's own
// controller hides it again when the pointer leaves. A card put away while hovered (played,
// discarded) never sees the pointer leave, so going inactive hides it too.
#include "platform/input/ColliderPointerHandler.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class HoverReveal : public ColliderPointerHandler {
public:
    Handle<SceneNode> target;

    void OnPointerEnter() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<HoverReveal>& t);
};

}  // namespace dm
