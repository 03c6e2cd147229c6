#include "fight/TurnBanner.h"

#include "platform/scene/SceneNode.h"

namespace dm {

void TurnBanner::Describe(TypeBuilder<TurnBanner>& t) {
    t.Field("endTurnButton", &TurnBanner::endTurnButton).Field("banner", &TurnBanner::banner);
}

void TurnBanner::OnUpdate() {
    SceneNode* button = endTurnButton.Get();
    SceneNode* shown = banner.Get();
    if (button && shown && shown->ActiveSelf() == button->ActiveSelf()) shown->SetActive(!button->ActiveSelf());
}

}  // namespace dm
