#pragma once
// Lays out every widget: the rectangle of each node under a canvas, from its RectTransform inside
// its parent's rectangle, and each canvas's scale to the window.
//
// The layout drives transforms, so that widget nodes have true world placements:
// - a screen canvas's node sits at the centre of the screen, unrotated and scaled by the canvas
//   scale, so a screen widget's world position is in screen pixels (origin bottom left);
// - a camera canvas's node sits on its plane in front of the main camera, filling its view;
// - a node with a RectTransform gets its local x, y from its anchors, pivot and anchored
//   position. What a script adds to that position (a shake, a drag) is kept: the layout moves
//   the node only by the change of its own result.
// A node under a canvas without a RectTransform keeps its transform and takes its parent's
// rectangle. A canvas below another canvas is laid out as a plain widget of the outer one.
#include <vector>

#include "platform/base/Math.h"

namespace dm {

class Canvas;
class SceneNode;

struct WidgetBox {
    SceneNode* node = nullptr;
    Vec2 rectMin{0, 0};  // lower-left corner relative to the node's origin, in canvas units
    Vec2 rectSize{0, 0};
    Mat4 toWorld{1.0f};  // canvas units around the node's origin to world (pixels for screen canvases)
    bool Contains(Vec2 local) const;
};

struct CanvasLayout {
    // Where a canvas is drawn: a screen canvas of negative sorting order is a backdrop behind
    // the 3D scenes; other screen canvases go over them; the rest are placed in the world.
    enum class Layer { Backdrop, World, Front };
    Canvas* canvas = nullptr;
    Layer layer = Layer::Front;
    bool InScreenPixels() const { return layer != Layer::World; }
    float scaleFactor = 1;  // screen pixels per canvas unit (overlays and camera canvases)
    bool portrait = false;  // a screen or camera canvas taller than wide: RectTransforms use their portrait values
    std::vector<WidgetBox> boxes;  // drawing order: depth first, a node before its children; [0] is the canvas
};

class WidgetLayout {
public:
    // Lays out every active canvas. The result holds plain pointers: use it within the frame.
    static void Update();
    // The canvases of the last Update in drawing order: backdrops, canvases in the world, then
    // the other screen canvases; within a layer by sortingOrder, then in hierarchy order.
    static const std::vector<CanvasLayout>& Canvases();
    // Screen pixels per canvas unit for a window of this size.
    static float ScaleFactor(const Canvas& canvas, Vec2 screenSize);
    static void Reset();
};

}  // namespace dm
