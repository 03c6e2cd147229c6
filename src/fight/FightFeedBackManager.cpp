#include "fight/FightFeedBackManager.h"

#include "platform/scene/SceneNode.h"

namespace dm {
namespace {
void SetActive(const Handle<SceneNode>& node, bool active) {
    if (SceneNode* n = node.Get()) n->SetActive(active);
}
}  // namespace

void FightFeedBackManager::Describe(TypeBuilder<FightFeedBackManager>& t) {
    t.Field("endTurnButton", &FightFeedBackManager::endTurnButton)
        .Field("drawButton", &FightFeedBackManager::drawButton)
        .Field("winningScreen", &FightFeedBackManager::winningScreen)
        .Field("losingScreen", &FightFeedBackManager::losingScreen)
        .Operation("LaunchWinningScreen", &FightFeedBackManager::LaunchWinningScreen)
        .Operation("LaunchLosingScreen", &FightFeedBackManager::LaunchLosingScreen)
        .Operation("DisableEndTurnButton", &FightFeedBackManager::DisableEndTurnButton)
        .Operation("EnableEndTurnButton", &FightFeedBackManager::EnableEndTurnButton);
}

void FightFeedBackManager::OnStart() {
    SetActive(winningScreen, false);
    SetActive(losingScreen, false);
}

void FightFeedBackManager::LaunchWinningScreen() { SetActive(winningScreen, true); }
void FightFeedBackManager::LaunchLosingScreen() { SetActive(losingScreen, true); }

void FightFeedBackManager::DisableEndTurnButton() {
    SetActive(endTurnButton, false);
    SetActive(drawButton, false);
}

void FightFeedBackManager::EnableEndTurnButton() {
    SetActive(endTurnButton, true);
    SetActive(drawButton, true);
}

}  // namespace dm
