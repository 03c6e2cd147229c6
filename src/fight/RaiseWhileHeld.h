#pragma once
// Draws its node's world canvas above the rest of the board while the pointer holds it, so a
// dragged card passes over the enemy's life bar and every other board element.
#include <vector>

#include "platform/input/ColliderPointerHandler.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class RaiseWhileHeld : public ColliderPointerHandler {
public:
    int heldSortingOrder = 100;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<RaiseWhileHeld>& t);
    bool Held() const { return held_; }
    // Whether the pointer holds a card of the scene now, and its node (asked every frame: kept
    // as cards are taken and let go, not searched for).
    static bool AnyHeld() { return !heldOnes_.empty(); }
    static SceneNode* HeldNode() { return heldOnes_.empty() ? nullptr : heldOnes_.front()->Node(); }

private:
    void SetOrder(bool held);
    void Hold(bool held);
    int restOrder_ = 0;
    bool held_ = false;
    // The held ones, in the order they were taken: each lets go when disabled, so none is kept
    // past its node's life.
    static inline std::vector<RaiseWhileHeld*> heldOnes_;
};

}  // namespace dm
