#include "platform/input/PointerReach.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/WidgetPointerTarget.h"

namespace dm {

namespace {
// Asked of a shaking node's subtree each frame: it stops at the first that meets the pointer.
bool MeetsBelow(const SceneNode& node) {
    if (!node.ActiveSelf()) return false;
    for (auto& c : node.Components())
        if ((ObjectCast<Camera>(c.get()) || IsPointerTarget(*c)) && c->IsActiveAndEnabled()) return true;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (MeetsBelow(*node.Child(i))) return true;
    return false;
}
}  // namespace

bool PointerMayMeet(SceneNode& node) { return node.CollidersBelow() > 0 || MeetsBelow(node); }

}  // namespace dm
