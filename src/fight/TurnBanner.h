#pragma once
// Shows its banner (the enemy's turn) while the end-turn button is hidden, until the fight ends.
#include <optional>

#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class TurnBanner : public NodeBehaviour {
public:
    TurnBanner() { SetProcessing(Processing::kWithFrames); }
    Handle<SceneNode> endTurnButton;
    Handle<SceneNode> banner;

    void OnLateUpdate() override;
    static void Describe(TypeBuilder<TurnBanner>& t);

private:
    // Whether it is the enemy's turn; none without a button or a banner.
    std::optional<bool> EnemyTurn() const;
};

}  // namespace dm
