#include "platform/ui/WidgetPointerTarget.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ui/WidgetHandlers.h"

namespace dm {

WidgetSides WidgetSidesOf(const NodeBehaviour& behaviour) {
    // A few dozen classes at most: a list read from the front.
    static std::vector<std::pair<const std::type_info*, WidgetSides>> known;
    const std::type_info* type = &typeid(behaviour);
    for (const auto& [t, sides] : known)
        if (t == type) return sides;
    const WidgetSides sides{dynamic_cast<const WidgetPointerTarget*>(&behaviour) != nullptr,
                            dynamic_cast<const WidgetPointerState*>(&behaviour) != nullptr};
    known.emplace_back(type, sides);
    return sides;
}

bool IsPointerTarget(const NodeBehaviour& behaviour) {
    return WidgetSidesOf(behaviour).pointerTarget &&
           static_cast<const WidgetPointerTarget&>(behaviour).IsPointerTarget();
}

}  // namespace dm
