#pragma once
// Takes its node's canvas off the screen while the pointer holds a card, and puts it back at
// the release: a tutorial panel between the hand and the enemy never hides the held card or
// the banner that says a release would play it.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class HideWhileCardHeld : public NodeBehaviour {
public:
    HideWhileCardHeld() { SetProcessing(Processing::kWithFrames); }
    void OnLateUpdate() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<HideWhileCardHeld>&) {}

private:
    void Show(bool shown);
};

}  // namespace dm
