#pragma once
// Draws its node's world canvas above the rest of the board while the pointer holds it, so a
// dragged card passes over the enemy's life bar and every other board element.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class RaiseWhileHeld : public NodeBehaviour {
public:
    int heldSortingOrder = 100;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<RaiseWhileHeld>& t);
    bool Held() const { return held_; }
    // Whether the pointer holds a card of the scene now.
    static bool AnyHeld();

private:
    void SetOrder(bool held);
    int restOrder_ = 0;
    bool held_ = false;
};

}  // namespace dm
