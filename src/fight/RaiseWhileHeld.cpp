#include "fight/RaiseWhileHeld.h"

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace dm {

void RaiseWhileHeld::Describe(TypeBuilder<RaiseWhileHeld>& t) {
    t.Field("heldSortingOrder", &RaiseWhileHeld::heldSortingOrder);
}

void RaiseWhileHeld::SetOrder(bool held) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || held == held_) return;
    if (held) restOrder_ = canvas->sortingOrder;
    canvas->sortingOrder = held ? heldSortingOrder : restOrder_;
    held_ = held;
}

bool RaiseWhileHeld::AnyHeld() {
    for (const RaiseWhileHeld* r : World::Get().FindObjectsOfType<RaiseWhileHeld>())
        if (r->Held()) return true;
    return false;
}

void RaiseWhileHeld::OnPointerDown() { SetOrder(true); }
void RaiseWhileHeld::OnPointerUp() { SetOrder(false); }
void RaiseWhileHeld::OnDisable() { SetOrder(false); }

}  // namespace dm
