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
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/RectTransform.h"

namespace dm {

class Canvas;
class NodeBehaviour;
class SceneNode;
class WidgetPointerState;

struct WidgetBox {
    SceneNode* node = nullptr;
    Vec2 rectMin{0, 0};  // lower-left corner relative to the node's origin, in canvas units
    Vec2 rectSize{0, 0};
    Mat4 toWorld{1.0f};  // canvas units around the node's origin to world (pixels for screen canvases)
    // The node has a behaviour that may catch the pointer (a WidgetPointerTarget): the hit test
    // looks at no other box.
    bool mayCatch = false;
    // Its inverse, worked out when first asked for: most boxes are drawn and never hit-tested.
    const Mat4& ToLocal() const;
    bool Contains(Vec2 local) const;

    mutable Mat4 toLocal_{1.0f};
    mutable bool inverted_ = false;
};

// What a box was laid out from: a canvas under a root placed the same and with a subtree of the
// same shape (no node or behaviour come or gone, switched or reordered below it, no
// RectTransform changed) keeps its boxes.
struct WidgetInput {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    Mat4 inCanvas{1.0f};  // the node's transform relative to the canvas's node
    std::size_t parent = 0;  // the box of the node's parent ([0]: the canvas)
    bool moved = false;      // in the last move of the boxes, it or a node above it had moved
    // The node's place stamp when its box was last placed: while it reads the same, nothing at
    // or below the node has moved, and the move of the boxes passes its subtree by.
    std::uint64_t placeStamp = 0;
    // For laying out again only the subtrees that changed shape: the node's shape stamp then,
    // the box after its subtree's, and where its behaviours start in pointerStateShown.
    std::uint64_t shapeStamp = 0;
    std::size_t end = 0;
    std::size_t pointerStateFrom = 0;
};

// What a canvas's own box and place are worked out from, besides where its node and the main
// camera are and its subtree's stamps: while all of it stays the same, the canvas is not laid
// out again.
struct CanvasInputs {
    const void* camera = nullptr;  // the main camera a camera canvas follows, and what it shows
    Vec2 screen{0, 0};
    int renderMode = -1;
    int sortingOrder = 0;
    Vec2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0;
    std::uint32_t portraitReference = 0;  // 1 with a portrait reference resolution
    Vec2 portraitReferenceResolution{0, 0};
    float portraitMatchWidthOrHeight = 0;
    Vec2 worldSize{0, 0};
    float pixelsPerUnit = 0;
    float planeDistance = 0;
    Vec3 cameraView{0, 0, 0};  // field of view, orthographic size, orthographic (0 / 1)
    Vec4 cameraRect{0, 0, 0, 0};
    // Compared bit for bit, every canvas at every frame that runs: -0 is not 0, and a NaN that
    // stays a NaN is the same.
    bool operator==(const CanvasInputs& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
static_assert(sizeof(CanvasInputs) == sizeof(void*) + 22 * sizeof(float), "no padding for the bytewise compare");

// A behaviour that shows the pointer's state, and it as the listener the widget events tell.
struct PointerStateShown {
    NodeBehaviour* behaviour = nullptr;
    WidgetPointerState* listener = nullptr;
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
    // The behaviours of the boxes' nodes that show the pointer's state (WidgetPointerState), in
    // box order: the widget events tell only these each frame.
    std::vector<PointerStateShown> pointerStateShown;
    // The layout's own bookkeeping: what the boxes after [0] came from, and the shape and place
    // stamps of the canvas's subtree then. Where only transforms changed (a card in flight, a
    // shaking bar) the boxes keep their rects and are only moved.
    std::vector<WidgetInput> inputs;
    std::uint64_t shapeStamp = 0;
    std::uint64_t placeStamp = 0;
    CanvasInputs from;
    Mat4 world{1.0f};  // the canvas node's place once laid out
    Mat4 cameraWorld{1.0f};
    // The world stamps of the canvas node and the camera when `world` and `cameraWorld` were
    // last found right: while they read the same, the matrices need no comparing.
    std::uint64_t worldStamp = 0, cameraStamp = 0;
    float unit = 1;  // scene units per canvas unit (world canvases)
    // The Generation() of the last Update that changed its boxes: while it reads the same, so
    // do they.
    std::uint64_t changedAt = 0;
};

class WidgetLayout {
public:
    // Lays out every active canvas (a canvas where nothing changed keeps last frame's boxes;
    // while no node anywhere has moved or changed shape, no behaviour or node come, gone or
    // switched, the window kept its size and no canvas or camera it follows has new settings,
    // nothing is laid out at all). The result holds plain pointers: use it within the frame.
    // True when a box changed, or canvases came, went or were reordered.
    static bool Update();
    // Counts the Updates that changed something: while it reads the same, so do the boxes and
    // their order.
    static std::uint64_t Generation();
    // The canvases laid out again or moved since the last reset (a steady frame adds none).
    static long CanvasesRedone();
    // The canvases of the last Update in drawing order: backdrops, canvases in the world, then
    // the other screen canvases; within a layer by sortingOrder, then in hierarchy order.
    static const std::vector<CanvasLayout>& Canvases();
    // Screen pixels per canvas unit for a window of this size.
    static float ScaleFactor(const Canvas& canvas, Vec2 screenSize);

private:
    friend class Engine;  // its reset hook
    static void Reset();
};

}  // namespace dm
