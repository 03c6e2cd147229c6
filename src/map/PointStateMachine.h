/*
 * Holds the data of one point that the state objects read back through the owner they are given:
 * the enemy, the anchor node and the territory. Pointer events come in through IClickable, and
 * state changes through ChangeState and the SetState calls. The Is queries let the territory, the
 * visuals and the save file ask for the state without touching the state objects.
 */
#pragma once
// A fight location of a territory: hidden, discovered (a click starts the fight), in fight, or
// captured. It holds the enemy fought there. Every change of state is announced through
// OnStateChange, to its territory, its visuals and the map's tutorial panels.
#include "core/IClickable.h"
#include "core/StateMachine.h"
#include "platform/object/Callback.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class AiPatternsModel;
class PointVisual;
class TerritoryStateMachine;
class PS_NoDiscover;
class PS_Discover;
class PS_Fight;
class PS_Captured;

class PointStateMachine : public StateMachine<PointStateMachine>, public IClickable {
public:
    enum class StartState { noDiscover = 0, discover = 1, fight = 2, captured = 3 };

    AiPatternsModel* _ennemyPattern = nullptr;
    // SaveFile::Load overwrites this to carry the result of a fight back into the map.
    StartState _firstState = StartState::noDiscover;
    // End of the link line and target of the camera when the fight starts. Without it no line is
    // drawn and the camera keeps its destination.
    Handle<SceneNode> dummyUpPoint;
    PS_NoDiscover* m_noDiscover = nullptr;
    PS_Discover* m_discover = nullptr;
    PS_Captured* m_captured = nullptr;
    PS_Fight* m_fight = nullptr;
    CallbackList<PointStateMachine*> OnStateChange;

    void ChangeState(IState<PointStateMachine>* p_newState) override;
    void SetStateNoDiscover();
    void SetStateDiscover();
    void SetStateCaptured();
    void SetStateFight();

    bool IsNoDiscover() const;
    bool IsDiscover() const;
    bool IsFight() const;
    bool IsCaptured() const;

    PointVisual* GetPointVisual();
    TerritoryStateMachine* Territory();
    SceneNode* DummyUpPoint() const { return dummyUpPoint.Get(); }
    void SetDummyUpPoint(SceneNode* n) { dummyUpPoint = Handle<SceneNode>(n); }
    StartState FirstState() const { return _firstState; }
    void SetFirstState(StartState s) { _firstState = s; }
    AiPatternsModel* EnnemyPattern() const { return _ennemyPattern; }

    void MouseHover() override;
    void MouseClick() override;
    void MouseRelease() override {}
    void MouseHoverEnd() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void CheckAuthored(LoadContext& ctx) const override;
    static void Describe(TypeBuilder<PointStateMachine>& t);

private:
    bool InStateOf(const IState<PointStateMachine>* reference) const;
    // Only the link states, PS_Discover and PS_Captured, implement IStateClickable; PS_NoDiscover
    // and PS_Fight do not.
    IStateClickable<PointStateMachine>* ClickableState() const;

    Handle<TerritoryStateMachine> _territory;
    Handle<PointVisual> _pointVisual;
    Handle<PointVisual> _subscribedVisual;
};

}  // namespace dm
