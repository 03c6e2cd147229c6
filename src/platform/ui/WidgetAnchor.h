#pragma once
// Keeps a node of the 3D scene where a widget is seen: on the main camera's ray through the
// widget's pivot, at the node's own distance from the camera. The 3D parts of a screen (a card
// game's board) then follow the widget layout, its anchors and its portrait placements, on
// every shape of window. It processes every frame while its placement still moves the node, and
// with the frames once it stands: the layout moves only on a frame that runs.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Camera;
class Canvas;

class WidgetAnchor : public NodeBehaviour {
public:
    Handle<SceneNode> widget;  // a node under a screen or camera canvas

    WidgetAnchor() { SetProcessing(Processing::kWithFrames); }
    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<WidgetAnchor>& t);

private:
    // What the placement is computed from, read from the nodes. When a frame reads the same as
    // the last one, whose placement then changed nothing, this one would change nothing either.
    struct NodeInputs {
        Vec3 widgetAt{0};
        Vec3 eyeAt{0};
        Quat eyeRotation{1, 0, 0, 0};
        Mat4 parentWorld{1.0f};
        Vec3 local{0};
        bool operator==(const NodeInputs&) const = default;
    };
    // ... and from the camera and the window.
    struct ViewInputs {
        Vec4 cameraView{0};  // field of view, orthographic size, near plane, orthographic
        Vec4 cameraRect{0};
        Vec2 screen{0};
        bool overlay = false;
        bool operator==(const ViewInputs&) const = default;
    };
    // This frame's view, and its node inputs in reading_; false when there is nothing to place
    // (no widget, camera or canvas).
    bool Read(ViewInputs& view) const;
    // Whether this frame reads what the last placement read.
    bool SameAsPlaced(const ViewInputs& view) const {
        return reading_.generation == placed_.generation && view == placed_.view;
    }

    // What the last Read took from the nodes, for the same widget and camera: the placements
    // stand while no node has moved or changed shape since (SceneNode::StampClock), or else while
    // the widget, the camera and this node's parent have not moved (their world stamps) and this
    // node is where it was; the canvas while no node has changed shape. The generation grows
    // whenever the node inputs read differ from the last.
    struct NodeReading {
        std::uint64_t clock = 0;
        std::uint64_t shapeClock = 0;
        std::uint64_t targetStamp = 0, eyeStamp = 0, parentStamp = 0;
        const SceneNode* target = nullptr;
        const Camera* camera = nullptr;
        const Canvas* canvas = nullptr;
        NodeInputs in;
        std::uint64_t generation = 0;
    };
    mutable NodeReading reading_;
    // What the last placement was made from.
    struct Placed {
        std::uint64_t generation = 0;
        ViewInputs view;
    };
    Placed placed_;
    bool unmoved_ = false;  // the last placement left the node where it was
};

}  // namespace dm
