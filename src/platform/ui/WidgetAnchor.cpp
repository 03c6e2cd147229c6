#include "platform/ui/WidgetAnchor.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Canvas.h"

namespace dm {

void WidgetAnchor::Describe(TypeBuilder<WidgetAnchor>& t) { t.Field("widget", &WidgetAnchor::widget); }

void WidgetAnchor::OnStart() { OnUpdate(); }

void WidgetAnchor::OnUpdate() {
    SceneNode* target = widget.Get();
    Camera* cam = Camera::Main();
    if (!target || !cam) return;
    const Canvas* canvas = target->GetComponentInParent<Canvas>();
    if (!canvas || canvas->renderMode == Canvas::RenderMode::WorldSpace) return;
    const SceneNode& eye = *cam->Node();
    SceneNode& self = *Node();
    Inputs in;
    in.widgetAt = target->Position();
    in.eyeAt = eye.Position();
    in.eyeRotation = eye.Rotation();
    in.cameraView = {cam->fieldOfView, cam->orthographicSize, cam->nearClipPlane, cam->orthographic ? 1.0f : 0.0f};
    in.cameraRect = cam->rect;
    in.screen = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (self.Parent()) in.parentWorld = self.Parent()->LocalToWorld();
    in.local = self.LocalPosition();
    in.overlay = canvas->IsScreenOverlay();
    if (settled_ && in == last_) return;
    Vec2 screen = in.overlay ? Vec2(in.widgetAt) : Vec2(cam->WorldToScreenPoint(in.widgetAt));
    float depth = glm::dot(self.Position() - in.eyeAt, eye.Forward());
    self.SetPosition(cam->ScreenToWorldPoint({screen.x, screen.y, depth}));
    settled_ = self.LocalPosition() == in.local;
    last_ = in;
}

}  // namespace dm
