#pragma once
// A picture that tells apart what colour alone tells otherwise (a card's kind, whose life bar is
// whose): the Images of its node show while the player's colour-blind cues are on and hide when
// they are off, following the setting as it changes. An Image without a picture stays hidden.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class ColourBlindCue : public NodeBehaviour {
public:
    ColourBlindCue() { SetProcessing(Processing::kWithFrames); }
    void OnStart() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    static void Describe(TypeBuilder<ColourBlindCue>&) {}

private:
    void Follow();
};

}  // namespace dm
