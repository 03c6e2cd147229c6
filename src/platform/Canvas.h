#pragma once
// The root of a tree of widgets. A screen canvas lays its widgets out in a reference resolution
// scaled to the window; a world canvas sits in the scene at its node (a card's face), one
// canvas unit being 1 / pixelsPerUnit scene units.
#include "platform/Math.h"
#include "platform/NodeBehaviour.h"
#include "platform/TypeRegistry.h"

namespace dm {

class Canvas : public NodeBehaviour {
public:
    enum class RenderMode { ScreenSpace = 0, WorldSpace = 1 };
    RenderMode renderMode = RenderMode::ScreenSpace;
    Vec2 referenceResolution{1280, 720};
    // 0 scales with the window's width, 1 with its height, in between a blend (of logarithms).
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;  // higher draws later (on top)
    Vec2 worldSize{100, 100};  // a world canvas's size in canvas units
    float pixelsPerUnit = 100.0f;

    static void Describe(TypeBuilder<Canvas>& t);
};

}  // namespace dm
