#pragma once
// The root of a tree of widgets.
// - ScreenSpace: drawn over the scenes; laid out in a reference resolution scaled to the window.
// - ScreenSpaceCamera: laid out the same way, but placed in the world on a plane `planeDistance`
//   in front of the main camera and filling its view, so its widgets have real world positions
//   and 3D objects nearer than the plane hide them.
// - WorldSpace: sits in the scene at its node (a card's face), `worldSize` canvas units big,
//   one canvas unit being 1 / pixelsPerUnit scene units.
// The layout drives the node of a screen canvas (see WidgetLayout.h); a world canvas's node is
// the scene's.
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Canvas final : public NodeBehaviour {
public:
    enum class RenderMode { ScreenSpace = 0, WorldSpace = 1, ScreenSpaceCamera = 2 };
    RenderMode renderMode = RenderMode::ScreenSpace;
    Vec2 referenceResolution{1280, 720};
    // 0 scales with the window's width, 1 with its height, in between a blend (of logarithms).
    float matchWidthOrHeight = 0.5f;
    // When set, a window taller than wide lays the canvas out against this resolution and
    // portraitMatchWidthOrHeight instead (a phone held upright: [720, 1280] matched on width).
    std::optional<Vec2> portraitReferenceResolution;
    float portraitMatchWidthOrHeight = 0.5f;
    // Higher draws later (on top). A screen canvas below 0 is a backdrop: drawn behind the 3D
    // scenes, right after each camera clears.
    int sortingOrder = 0;
    Vec2 worldSize{100, 100};  // a world canvas's size in canvas units
    float pixelsPerUnit = 100.0f;
    float planeDistance = 10.0f;  // ScreenSpaceCamera: distance of the canvas from the main camera
    // Whether the widgets of a world canvas catch the pointer. Off by default, so a card's face
    // never hides the card's collider; screen canvases always catch it.
    bool worldPointerEvents = false;
    // The smallest size its texts are drawn at, in points (see Text::minPoints); 0: none.
    float minTextPoints = 0;

    static void Describe(TypeBuilder<Canvas>& t);

    void OnEnable() override;
    void OnDisable() override;
    // Every enabled canvas on an active node, in creation order: the layout walks these each
    // frame instead of the whole scene.
    static const std::vector<Canvas*>& Active();

    bool IsScreenOverlay() const { return renderMode == RenderMode::ScreenSpace; }
    bool CatchesPointer() const { return renderMode != RenderMode::WorldSpace || worldPointerEvents; }

private:
    friend class WidgetLayout;
    // The layout's own notes: where this canvas's layout was last, and whether it lies inside
    // another canvas, which stands while no node anywhere changes shape (SceneNode::ShapeClock).
    std::size_t layoutSlot_ = 0;
    std::uint64_t nestingClock_ = 0;
    bool nested_ = false;
};

}  // namespace dm
