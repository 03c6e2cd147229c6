#pragma once
// The game's three states: map view, pre-fight and fight. They carry no behaviour.
#include "core/IState.h"
#include "platform/assets/DataAsset.h"

namespace dm {

class GameStateMachine;

class GameState : public DataAsset, public IState<GameStateMachine> {
public:
    void StateStart(GameStateMachine*) override {}
    void StateUpdate(GameStateMachine*) override {}
    bool UpdatesEachFrame() const override { return false; }
    void StateExit(GameStateMachine*) override {}
};

class GS_MapView : public GameState {};
class GS_Prefight : public GameState {};
class GS_Fight : public GameState {};

}  // namespace dm
