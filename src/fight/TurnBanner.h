#pragma once
// Shows its banner (the enemy's turn) while the end-turn button is hidden, until the fight ends.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class TurnBanner : public NodeBehaviour {
public:
    Handle<SceneNode> endTurnButton;
    Handle<SceneNode> banner;

    void OnUpdate() override;
    static void Describe(TypeBuilder<TurnBanner>& t);
};

}  // namespace dm
