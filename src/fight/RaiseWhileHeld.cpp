/*
 * Routes press, release and disable through SetOrder, which swaps the canvas's sorting order and
 * ignores a state it is already in.
 */
#include "fight/RaiseWhileHeld.h"

#include "platform/ui/Canvas.h"

namespace dm {

void RaiseWhileHeld::Describe(TypeBuilder<RaiseWhileHeld>& t) {
    t.Field("heldSortingOrder", &RaiseWhileHeld::heldSortingOrder);
}

void RaiseWhileHeld::SetOrder(bool held) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || held == held_) return;
    // Read only on the change to held, so a repeated press can't record the raised order as the
    // one to restore.
    if (held) restOrder_ = canvas->sortingOrder;
    canvas->sortingOrder = held ? heldSortingOrder : restOrder_;
    held_ = held;
}

void RaiseWhileHeld::OnPointerDown() { SetOrder(true); }
void RaiseWhileHeld::OnPointerUp() { SetOrder(false); }
void RaiseWhileHeld::OnDisable() { SetOrder(false); }

}  // namespace dm
