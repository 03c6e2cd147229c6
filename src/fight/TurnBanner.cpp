/*
 * Works out whose turn it is by watching the end-turn button late in the frame, and switches the
 * banner only when its state differs.
 */
#include "fight/TurnBanner.h"

#include "fight/FightManager.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void TurnBanner::Describe(TypeBuilder<TurnBanner>& t) {
    t.Field("endTurnButton", &TurnBanner::endTurnButton).Field("banner", &TurnBanner::banner);
}

std::optional<bool> TurnBanner::EnemyTurn() const {
    SceneNode* button = endTurnButton.Get();
    // No answer is not the same as false: it leaves the banner alone and keeps OnLateUpdate from
    // using a missing one.
    if (!button || !banner) return std::nullopt;
    FightManager* fight = FightManager::Instance();
    // Without a FightManager the button alone decides.
    return !button->ActiveSelf() && !(fight && fight->IsFightOver());  // no turn after the end
}

void TurnBanner::OnLateUpdate() {
    if (std::optional<bool> enemyTurn = EnemyTurn(); enemyTurn && banner->ActiveSelf() != *enemyTurn)
        banner->SetActive(*enemyTurn);
}

}  // namespace dm
