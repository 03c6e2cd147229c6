/*
 * Swaps a canvas's sorting order on press and release, and keeps the static list of held instances
 * in step with each one's own flag.
 */
#include "fight/RaiseWhileHeld.h"

#include "platform/ui/Canvas.h"

namespace dm {

void RaiseWhileHeld::Describe(TypeBuilder<RaiseWhileHeld>& t) {
    t.Field("heldSortingOrder", &RaiseWhileHeld::heldSortingOrder);
}

void RaiseWhileHeld::SetOrder(bool held) {
    Canvas* canvas = GetComponent<Canvas>();
    // Ignoring a repeated state matters: a second press would otherwise save the raised order as
    // the one to restore.
    if (!canvas || held == held_) return;
    if (held) restOrder_ = canvas->sortingOrder;
    canvas->sortingOrder = held ? heldSortingOrder : restOrder_;
    Hold(held);
}

void RaiseWhileHeld::Hold(bool held) {
    held_ = held;
    if (held) heldOnes_.push_back(this);
    else std::erase(heldOnes_, this);
}

void RaiseWhileHeld::OnPointerDown() { SetOrder(true); }
void RaiseWhileHeld::OnPointerUp() { SetOrder(false); }
void RaiseWhileHeld::OnDisable() {
    SetOrder(false);
    if (held_) Hold(false);  // its canvas went while held: nothing to put back, but no longer held
}

}  // namespace dm
