#pragma once
// A text drawn in the scene at its node (world position, facing the camera's plane), sized by
// font size and the node's scale. Rich text tags <b>, <color=#rrggbb> are understood by renderers.
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/TextAlignment.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class TextLabel3D : public NodeBehaviour {
public:
    std::string text;
    // Height of a line in scene units per unit of font size, at scale 1: a label of size 7 is
    // 0.7 units tall, about two thirds of a card's width.
    static constexpr float kLineHeightPerFontSize = 0.1f;

    float fontSize = 5.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Rgba color{1, 1, 1, 1};
    bool outline = true;
    // The smallest size it is drawn at, in points (see Text::minPoints): a name over a far
    // island stays readable. 0: none.
    float minPoints = 0;
    // Raised above 0, drawn over what lies in the world at other orders (the camera canvases of
    // a HUD among them), like a world canvas's sortingOrder.
    int sortingOrder = 0;

    // The size in window pixels a line of it is drawn at where it shows `pixels` as authored:
    // with the player's text size, and at least minPoints.
    float DrawnPixels(float pixels) const;

    static void Describe(TypeBuilder<TextLabel3D>& t);
};

}  // namespace dm
