#pragma once
// The three states of a territory, shared by every territory of a map: each call receives the
// territory it acts for.
#include "core/IClickable.h"
#include "core/IState.h"
#include "platform/assets/DataAsset.h"
#include "platform/object/Object.h"

namespace dm {

class TerritoryStateMachine;

// Closed: its lines go, and it ignores the pointer.
class TS_NoDiscover : public DataAsset, public IState<TerritoryStateMachine> {
public:
    void StateStart(TerritoryStateMachine* owner) override;
    void StateUpdate(TerritoryStateMachine*) override {}
    bool UpdatesEachFrame() const override { return false; }
    void StateExit(TerritoryStateMachine*) override {}
};

// Open: a click selects it.
class TS_NoSelected : public DataAsset,
                      public IState<TerritoryStateMachine>,
                      public IStateClickable<TerritoryStateMachine> {
public:
    void StateStart(TerritoryStateMachine*) override {}
    void StateUpdate(TerritoryStateMachine*) override {}
    bool UpdatesEachFrame() const override { return false; }
    void StateExit(TerritoryStateMachine*) override {}
    void MouseHover(TerritoryStateMachine*) override {}
    void MouseClick(TerritoryStateMachine* owner) override;
    void MouseRelease(TerritoryStateMachine*) override {}
    void MouseHoverEnd(TerritoryStateMachine*) override {}
};

// Selected: the camera shows it and its points are discovered. Entering it sends the territory
// selected before back to not selected, so one territory at most is selected.
class TS_Selected : public DataAsset,
                    public IState<TerritoryStateMachine>,
                    public IStateClickable<TerritoryStateMachine> {
public:
    void StateStart(TerritoryStateMachine* owner) override;
    void StateUpdate(TerritoryStateMachine*) override {}
    bool UpdatesEachFrame() const override { return false; }
    void StateExit(TerritoryStateMachine*) override {}
    void MouseHover(TerritoryStateMachine*) override {}
    void MouseClick(TerritoryStateMachine*) override {}
    void MouseRelease(TerritoryStateMachine*) override {}
    void MouseHoverEnd(TerritoryStateMachine*) override {}

    // Null once that territory's map has been unloaded: a territory of an old map has no effect.
    TerritoryStateMachine* SelectedTerritory() const { return _selectedTerritory.Get(); }

private:
    static void DiscoverNewPoints(TerritoryStateMachine* owner);
    Handle<TerritoryStateMachine> _selectedTerritory;
};

}  // namespace dm
