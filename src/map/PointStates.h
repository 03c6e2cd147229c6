#pragma once
// The four states of a point, shared by every point that references them: each call receives
// the point it acts for, and what a state keeps for one point is keyed by the point's identifier.
#include <map>

#include "core/IClickable.h"
#include "core/IState.h"
#include "platform/assets/DataAsset.h"
#include "platform/object/Object.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/Routine.h"

namespace dm {

class LineRenderer;
class Material;
class PointStateMachine;

// The line from a point to its territory's hub, drawn while the point is in the state.
class PointLinkState : public DataAsset, public IState<PointStateMachine>, public IStateClickable<PointStateMachine> {
public:
    Material* _pointLinkMaterial = nullptr;
    float _linkSize = 2.0f;

    void StateStart(PointStateMachine* owner) override { CreateLinkToHub(owner); }
    void StateUpdate(PointStateMachine*) override {}
    bool UpdatesEachFrame() const override { return false; }
    void StateExit(PointStateMachine* owner) override { DestroyLink(owner); }
    void MouseHover(PointStateMachine*) override {}
    void MouseClick(PointStateMachine*) override {}
    void MouseRelease(PointStateMachine*) override {}
    void MouseHoverEnd(PointStateMachine*) override {}

    LineRenderer* LinkOf(const PointStateMachine* point) const;
    static void Describe(TypeBuilder<PointLinkState>& t);

protected:
    void CreateLinkToHub(PointStateMachine* owner);
    void DestroyLink(PointStateMachine* owner);

private:
    std::map<ObjectId, Handle<LineRenderer>> _pointLinks;
};

class PS_NoDiscover : public DataAsset, public IState<PointStateMachine> {
public:
    void StateStart(PointStateMachine*) override {}
    void StateUpdate(PointStateMachine*) override {}
    bool UpdatesEachFrame() const override { return false; }
    void StateExit(PointStateMachine*) override {}
};

// Discovered: a click shows the map's fight card, whose FIGHT flies the camera to the point and
// starts the fight; on a map without a fight card the click does that at once.
class PS_Discover : public PointLinkState {
public:
    float _timeTravilling = 2.0f;

    static void Describe(TypeBuilder<PS_Discover>& t);
    void MouseClick(PointStateMachine* owner) override;
    void StartFight(PointStateMachine* owner);
    // A routine that has ended or been stopped (its map was unloaded) reads as none.
    bool FightStarting() const { return _beginFight.IsRunning(); }

private:
    TimedRoutine BeginFight(PointStateMachine* owner);
    RoutineHandle _beginFight;
};

// In fight: hands the enemy to the game manager and loads the fight.
class PS_Fight : public DataAsset, public IState<PointStateMachine> {
public:
    void StateStart(PointStateMachine* owner) override;
    void StateUpdate(PointStateMachine*) override {}
    bool UpdatesEachFrame() const override { return false; }
    void StateExit(PointStateMachine*) override {}
};

// Captured: a thinner line; the pointer does nothing.
class PS_Captured : public PointLinkState {
public:
    PS_Captured() { _linkSize = 1.0f; }
};

}  // namespace dm
