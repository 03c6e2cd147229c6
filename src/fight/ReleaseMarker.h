#pragma once
// The banner shown on the line while a release would play the held card. Its two labels sit
// either side of the card, so the card never covers them; a label without room beside the card
// within the banner hides.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace dm {

class ReleaseMarker : public NodeBehaviour {
public:
    Handle<RectTransform> left;   // pivot at its right edge
    Handle<RectTransform> right;  // pivot at its left edge
    float gap = 10;               // canvas units between the card and a label

    // Places the labels beside `card`, a node with a world canvas (a card's face).
    void Beside(const SceneNode& card);
    static void Describe(TypeBuilder<ReleaseMarker>& t);
};

}  // namespace dm
