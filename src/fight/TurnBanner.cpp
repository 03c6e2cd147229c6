#include "fight/TurnBanner.h"

#include "fight/FightManager.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void TurnBanner::Describe(TypeBuilder<TurnBanner>& t) {
    t.Field("endTurnButton", &TurnBanner::endTurnButton).Field("banner", &TurnBanner::banner);
}

void TurnBanner::OnUpdate() {
    SceneNode* button = endTurnButton.Get();
    SceneNode* shown = banner.Get();
    if (!button || !shown) return;
    FightManager* fight = FightManager::Instance();
    bool enemyTurn = !button->ActiveSelf() && !(fight && fight->IsFightOver());  // no turn after the end
    if (shown->ActiveSelf() != enemyTurn) shown->SetActive(enemyTurn);
}

}  // namespace dm
