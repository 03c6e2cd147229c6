#include "platform/ui/WidgetAnchor.h"

#include <glm/geometric.hpp>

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
    Vec3 at = target->Position();
    Vec2 screen = canvas->IsScreenOverlay() ? Vec2(at) : Vec2(cam->WorldToScreenPoint(at));
    const SceneNode& eye = *cam->Node();
    float depth = glm::dot(Node()->Position() - eye.Position(), eye.Forward());
    Node()->SetPosition(cam->ScreenToWorldPoint({screen.x, screen.y, depth}));
}

}  // namespace dm
