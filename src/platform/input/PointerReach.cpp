#include "platform/input/PointerReach.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/WidgetPointerTarget.h"

namespace dm {

bool PointerMayMeet(SceneNode& node) {
    if (node.CollidersBelow() > 0) return true;
    bool meets = false;
    node.Visit(
        [&meets](SceneNode& n) {
            for (auto& c : n.Components())
                meets = meets || (c->IsActiveAndEnabled() && (IsPointerTarget(*c) || dynamic_cast<Camera*>(c.get())));
        },
        false);
    return meets;
}

}  // namespace dm
