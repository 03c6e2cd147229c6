#include "platform/ui/WidgetPointerTarget.h"

#include "platform/scene/NodeBehaviour.h"

namespace dm {

bool IsPointerTarget(const NodeBehaviour& behaviour) {
    const auto* target = dynamic_cast<const WidgetPointerTarget*>(&behaviour);
    return target && target->IsPointerTarget();
}

}  // namespace dm
