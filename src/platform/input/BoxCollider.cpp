/*
 * Keeps a shared list of the enabled box colliders and tells the scene nodes when colliders come,
 * go or change shape.
 */
#include "platform/input/BoxCollider.h"

#include <algorithm>

#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
std::vector<BoxCollider*>& List() {
    static std::vector<BoxCollider*> list;
    return list;
}
}  // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
}

void BoxCollider::SetCenter(const Vec3& center) {
    center_ = center;
    SceneNode::ColliderLayoutChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    SceneNode::ColliderLayoutChanged();
}

void BoxCollider::OnEnable() {
    List().push_back(this);
    Node()->AddCollidersBelow(1);
}

void BoxCollider::OnDisable() {
    // Must mirror OnEnable: the list entry and the node's count go together.
    std::erase(List(), this);
    Node()->AddCollidersBelow(-1);
}

// This is the live list, so enabling or disabling a collider while looping over it invalidates the
// loop.
const std::vector<BoxCollider*>& BoxCollider::Active() { return List(); }

}  // namespace dm
