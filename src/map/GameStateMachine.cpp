/*
 * Publishes the three state objects and the methods that switch between them by name, so that
 * authored data can fill the fields and call the changes.
 */
#include "map/GameStateMachine.h"

namespace dm {

void GameStateMachine::Describe(TypeBuilder<GameStateMachine>& t) {
    t.Field("m_mapView", &GameStateMachine::m_mapView)
        .Field("m_preFight", &GameStateMachine::m_preFight)
        .Field("m_fight", &GameStateMachine::m_fight)
        .Operation("SetStateMapView", &GameStateMachine::SetStateMapView)
        .Operation("SetStateFight", &GameStateMachine::SetStateFight)
        .Operation("SetStatePreFight", &GameStateMachine::SetStatePreFight);
}

}  // namespace dm
