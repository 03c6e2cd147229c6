#pragma once
// Sits on the game manager's node; enters the map view on its first frame. Only authored
// callbacks change its state afterwards.
#include "core/StateMachine.h"
#include "map/GameStates.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class GameStateMachine : public StateMachine<GameStateMachine> {
public:
    GS_MapView* m_mapView = nullptr;
    GS_Prefight* m_preFight = nullptr;
    GS_Fight* m_fight = nullptr;

    void SetStateMapView() { ChangeState(m_mapView); }
    void SetStateFight() { ChangeState(m_fight); }
    void SetStatePreFight() { ChangeState(m_preFight); }

    void OnStart() override { ChangeState(m_mapView); }
    static void Describe(TypeBuilder<GameStateMachine>& t);
};

}  // namespace dm
