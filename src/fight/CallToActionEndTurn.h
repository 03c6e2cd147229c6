#pragma once
// Makes the end-turn highlight pulse (alpha 0 to 1 and back every 2 s) while the player has no
// mana left; invisible otherwise.
#include "fight/MainCharStatsManager.h"
#include "platform/ui/Image.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class CallToActionEndTurn : public NodeBehaviour {
public:
    CallToActionEndTurn() { SetProcessing(Processing::kWithFrames); }
    Handle<MainCharStatsManager> _player;

    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<CallToActionEndTurn>& t);

private:
    Handle<Image> image;
};

}  // namespace dm
