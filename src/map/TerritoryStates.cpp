/*
 * Closing a territory removes its links, a click on an open one selects it, and selection moves
 * the camera and discovers its points. The map's territories share one selected state object, so
 * its single handle leads from each selection to the one before.
 */
#include "map/TerritoryStates.h"

#include "map/CameraController.h"
#include "map/GameManager.h"
#include "map/PointStateMachine.h"
#include "map/PointStates.h"
#include "map/TerritoryStateMachine.h"

namespace dm {

void TS_NoDiscover::StateStart(TerritoryStateMachine* owner) {
    if (GameManager* manager = GameManager::Instance()) manager->RemoveAllLinksOfATerritorry(owner);
}

void TS_NoSelected::MouseClick(TerritoryStateMachine* owner) { owner->ChangeState(owner->m_selected); }

void TS_Selected::StateStart(TerritoryStateMachine* owner) {
    // A territory selected again after an authored call released it must not release itself.
    TerritoryStateMachine* previous = _selectedTerritory.Get();
    if (previous && previous != owner) previous->ChangeState(previous->m_noSelected);
    // Stored only after the previous territory has left, since this handle is the one record of
    // which territory that was.
    _selectedTerritory = Handle<TerritoryStateMachine>(owner);
    if (SceneNode* anchor = owner->DummyCam()) {
        if (CameraController* cam = CameraController::Instance())
            cam->SetDestinationCamera(anchor->Position(), anchor->Rotation());
    } else {
        Log::Warning("Territory \"" + owner->Node()->Name() + "\" has no camera anchor");
    }
    DiscoverNewPoints(owner);
}

void TS_Selected::DiscoverNewPoints(TerritoryStateMachine* owner) {
    // Points already past the undiscovered state keep theirs when the territory is selected again.
    for (PointStateMachine* point : owner->Points())
        if (point->IsNoDiscover()) point->ChangeState(point->m_discover);
}

}  // namespace dm
