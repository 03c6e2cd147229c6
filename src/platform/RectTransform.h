#pragma once
// A widget's rectangle inside its parent's: anchors (fractions of the parent), a pivot (fraction
// of itself), an offset of the pivot from the anchors, and a size added to the anchors' span.
#include "platform/Math.h"
#include "platform/NodeBehaviour.h"
#include "platform/TypeRegistry.h"

namespace dm {

class RectTransform : public NodeBehaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    static void Describe(TypeBuilder<RectTransform>& t);
};

}  // namespace dm
