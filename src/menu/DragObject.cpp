/*
 * Turns the pointer into a world point at the grabbed depth and adds the offset stored by the
 * press.
 */
#include "menu/DragObject.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace dm {

// Needs a main camera, which both callers check for first.
Vec3 DragObject::GetMouseAsWorldPoint() const {
    Vec2 p = Input::PointerPosition();
    return Camera::Main()->ScreenToWorldPoint({p.x, p.y, mZCoord});
}

void DragObject::OnPointerDown() {
    Camera* cam = Camera::Main();
    if (!cam) return;
    mZCoord = cam->WorldToScreenPoint(Node()->Position()).z;
    // Comes after mZCoord, which GetMouseAsWorldPoint reads. A node at x 5 grabbed at x 3 stores
    // 2, so a pointer at x 4 puts it at 6.
    mOffset = Node()->Position() - GetMouseAsWorldPoint();
}

void DragObject::OnPointerDrag() {
    if (!Camera::Main()) return;
    Node()->SetPosition(GetMouseAsWorldPoint() + mOffset);
}

}  // namespace dm
