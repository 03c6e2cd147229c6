/*
 * Answers whether a behaviour catches the pointer by testing its class once and keeping the
 * answer, so later calls cost a lookup and one virtual call.
 */
#include "platform/ui/WidgetPointerTarget.h"

#include "platform/object/PerClass.h"
#include "platform/ui/WidgetHandlers.h"

namespace dm {

WidgetSides WidgetSidesOf(const NodeBehaviour& behaviour) {
    return PerClass<WidgetSides>(behaviour, [](const NodeBehaviour& b) {
        return WidgetSides{dynamic_cast<const WidgetPointerTarget*>(&b) != nullptr,
                           dynamic_cast<const WidgetPointerState*>(&b) != nullptr};
    });
}

bool IsPointerTarget(const NodeBehaviour& behaviour) {
    // The class flag has to be tested first: it alone makes the unchecked downcast valid.
    return WidgetSidesOf(behaviour).pointerTarget &&
           static_cast<const WidgetPointerTarget&>(behaviour).IsPointerTarget();
}

}  // namespace dm
