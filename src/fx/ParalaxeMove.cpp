/*
 * Places the node from the position stored in OnStart, not from its current one, so shifts don't
 * pile up from frame to frame.
 */
#include "fx/ParalaxeMove.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void ParalaxeMove::Describe(TypeBuilder<ParalaxeMove>& t) { t.Field("moveModifier", &ParalaxeMove::moveModifier); }

void ParalaxeMove::OnStart() { StartPos = Node()->Position(); }

void ParalaxeMove::OnUpdate() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    Vec2 pointer = Input::PointerPosition();
    Vec3 v = camera->ScreenToViewportPoint({pointer.x, pointer.y, 0});
    // With StartPos.x at 2 and moveModifier at 0.5, a pointer in the middle gives x = 2.25.
    Node()->SetPosition({StartPos.x + moveModifier * v.x, StartPos.y + moveModifier * v.y, 0});
}

}  // namespace dm
