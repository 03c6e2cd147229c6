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
    Handle<MainCharStatsManager> _player;

    void OnStart() override;
    void OnUpdate() override;
    // It sets the glow from the mana and the time alone: a frame skipped leaves no trace.
    bool Settled() override { return true; }
    static void Describe(TypeBuilder<CallToActionEndTurn>& t);

private:
    Handle<Image> image;
};

}  // namespace dm
