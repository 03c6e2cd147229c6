/*
 * Places a scene node on the main camera's line through a widget, keeping the node's depth. Read
 * gathers the inputs and caches those that come from nodes, raising a generation when they differ;
 * OnLateUpdate skips the placement while that generation and the view match the last one, provided
 * it left the node still.
 */
#include "platform/ui/WidgetAnchor.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Canvas.h"

namespace dm {

void WidgetAnchor::Describe(TypeBuilder<WidgetAnchor>& t) { t.Field("widget", &WidgetAnchor::widget); }

void WidgetAnchor::OnStart() { OnLateUpdate(); }

bool WidgetAnchor::Read(ViewInputs& view) const {
    SceneNode* target = widget.Get();
    Camera* cam = Camera::Main();
    if (!target || !cam) return false;
    NodeReading& r = reading_;
    // Three checks, cheapest first: the global clock, then the world stamps, then the values
    // themselves.
    if (r.clock != SceneNode::StampClock() || r.target != target || r.camera != cam) {
        const SceneNode& eye = *cam->Node();
        const SceneNode& self = *Node();
        const bool same = r.target == target && r.camera == cam;
        const std::uint64_t targetStamp = target->WorldStamp(), eyeStamp = eye.WorldStamp();
        const std::uint64_t parentStamp = self.Parent() ? self.Parent()->WorldStamp() : 0;
        // A placement that moved this node leaves its local position different from the one read,
        // so the next frame reads again.
        if (!same || targetStamp != r.targetStamp || eyeStamp != r.eyeStamp || parentStamp != r.parentStamp ||
            self.LocalPosition() != r.in.local) {
            const NodeInputs in{target->Position(), eye.Position(), eye.Rotation(),
                                self.Parent() ? self.Parent()->LocalToWorld() : Mat4(1.0f), self.LocalPosition()};
            // Stamps can change while the values come out equal; the generation then stays and no
            // placement is needed.
            if (!same || !(in == r.in)) {
                r.in = in;
                ++r.generation;
            }
            r.targetStamp = targetStamp;
            r.eyeStamp = eyeStamp;
            r.parentStamp = parentStamp;
        }
        if (!same || r.shapeClock != SceneNode::ShapeClock()) {
            r.canvas = target->GetComponentInParent<Canvas>();
            r.shapeClock = SceneNode::ShapeClock();
        }
        r.clock = SceneNode::StampClock();
        r.target = target;
        r.camera = cam;
    }
    const Canvas* canvas = r.canvas;
    // The render mode is checked outside the cached part, so switching it takes effect even when
    // no node has changed.
    if (!canvas || canvas->renderMode == Canvas::RenderMode::WorldSpace) return false;
    view.cameraView = {cam->fieldOfView, cam->orthographicSize, cam->nearClipPlane, cam->orthographic ? 1.0f : 0.0f};
    view.cameraRect = cam->rect;
    view.screen = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    view.overlay = canvas->IsScreenOverlay();
    return true;
}

void WidgetAnchor::OnLateUpdate() {
    ViewInputs view;
    if (!Read(view) || (unmoved_ && SameAsPlaced(view))) return;
    const NodeInputs& in = reading_.in;
    Camera* cam = Camera::Main();
    const SceneNode& eye = *cam->Node();
    SceneNode& self = *Node();
    // An overlay widget's position is already in screen pixels; a camera canvas's widget has a
    // world position to project first.
    Vec2 screen = view.overlay ? Vec2(in.widgetAt) : Vec2(cam->WorldToScreenPoint(in.widgetAt));
    // Depth is measured along the camera's forward axis, not along the ray, to match what
    // ScreenToWorldPoint is given.
    float depth = glm::dot(self.Position() - in.eyeAt, eye.Forward());
    self.SetPosition(cam->ScreenToWorldPoint({screen.x, screen.y, depth}));
    // Compares with the position read before the move, exactly, so even a tiny shift counts as
    // movement.
    unmoved_ = self.LocalPosition() == in.local;
    placed_ = {reading_.generation, view};
    // A placement that moved the node reads where it put it: the next frame places it again.
    SetProcessing(unmoved_ ? Processing::kWithFrames : Processing::kEveryFrame);
}

}  // namespace dm
