#include "platform/input/BoxCollider.h"

#include <algorithm>

namespace dm {
namespace {
std::vector<BoxCollider*>& List() {
    static std::vector<BoxCollider*> list;
    return list;
}
}  // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::OnEnable() { List().push_back(this); }
void BoxCollider::OnDisable() { std::erase(List(), this); }
const std::vector<BoxCollider*>& BoxCollider::Active() { return List(); }

}  // namespace dm
