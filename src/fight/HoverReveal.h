#pragma once
// Shows a node while the pointer is on this node's collider (a card's glow); the card's own
// controller hides it again when the pointer leaves.
#include "platform/NodeBehaviour.h"
#include "platform/TypeRegistry.h"

namespace dm {

class HoverReveal : public NodeBehaviour {
public:
    Handle<SceneNode> target;

    void OnPointerEnter() override;
    static void Describe(TypeBuilder<HoverReveal>& t);
};

}  // namespace dm
