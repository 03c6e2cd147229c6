/*
 * Shows and hides the fight's buttons and end screens. Visibility and response are separate: the
 * enable and disable methods switch the nodes, while RefreshButtons copies the fight manager's
 * answers into the buttons' interactable flags. Both go through small helpers that skip an empty
 * handle.
 */
#include "fight/FightFeedBackManager.h"

#include "fight/FightManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "staging/StageManager.h"

namespace dm {
namespace {
void SetActive(const Handle<SceneNode>& node, bool active) {
    if (SceneNode* n = node.Get()) n->SetActive(active);
}
void SetInteractable(const Handle<SceneNode>& node, bool interactable) {
    // A node without a Button component is skipped too.
    if (Button* b = node ? node->GetComponent<Button>() : nullptr) b->interactable = interactable;
}

}  // namespace

void FightFeedBackManager::Describe(TypeBuilder<FightFeedBackManager>& t) {
    t.Field("endTurnButton", &FightFeedBackManager::endTurnButton)
        .Field("drawButton", &FightFeedBackManager::drawButton)
        .Field("winningScreen", &FightFeedBackManager::winningScreen)
        .Field("losingScreen", &FightFeedBackManager::losingScreen)
        .Field("tutorial", &FightFeedBackManager::tutorial)
        .Operation("LaunchWinningScreen", &FightFeedBackManager::LaunchWinningScreen)
        .Operation("LaunchLosingScreen", &FightFeedBackManager::LaunchLosingScreen)
        .Operation("DisableEndTurnButton", &FightFeedBackManager::DisableEndTurnButton)
        .Operation("EnableEndTurnButton", &FightFeedBackManager::EnableEndTurnButton);
}

void FightFeedBackManager::OnStart() {
    // FightAutoPlayer takes a shown end screen as the end of the fight, so both must start hidden.
    SetActive(winningScreen, false);
    SetActive(losingScreen, false);
}

void FightFeedBackManager::RefreshButtons() {
    FightManager* fight = FightManager::Instance();
    // Without a fight manager the buttons keep their last setting.
    if (!fight) return;
    SetInteractable(endTurnButton, fight->CanEndTurn());
    SetInteractable(drawButton, fight->CanRedraw());
}

void FightFeedBackManager::LaunchWinningScreen() {
    CloseTutorial();
    SetActive(winningScreen, true);
}

void FightFeedBackManager::LaunchLosingScreen() {
    CloseTutorial();
    SetActive(losingScreen, true);
}

void FightFeedBackManager::CloseTutorial() {
    // The stage's tutorial is ended before its nodes are hidden, and only when a stage manager
    // exists.
    if (StageManager::HasInstance()) StageManager::Instance()->EndTuto();
    SetActive(tutorial, false);
}

void FightFeedBackManager::DisableEndTurnButton() {
    // Hiding this button also makes FightAutoPlayer wait, as it acts only while END TURN is shown.
    SetActive(endTurnButton, false);
    SetActive(drawButton, false);
}

void FightFeedBackManager::EnableEndTurnButton() {
    SetActive(endTurnButton, true);
    SetActive(drawButton, true);
}

}  // namespace dm
