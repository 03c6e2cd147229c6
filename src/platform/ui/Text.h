#pragma once
// A widget that draws a text in its rectangle.
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/TextAlignment.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Text final : public NodeBehaviour {
public:
    std::string text;
    int fontSize = 28;  // pixels at the canvas's reference resolution
    bool bold = false;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Rgba color{1, 1, 1, 1};
    bool raycastTarget = false;
    bool shadow = true;

    static void Describe(TypeBuilder<Text>& t);
    bool IsPointerTarget() const override { return raycastTarget; }
};

}  // namespace dm
