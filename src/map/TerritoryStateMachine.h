#pragma once
// A territory of the campaign map: closed, open or selected. Its points and hub lie below its
// node. It is won when all its points are captured: it then calls its onWin list, colours its
// cloud and opens and links the territories that follow it (or, the last one, plays "win").
// Territories run before every other behaviour of a scene (execution order -1).
#include <vector>

#include "core/IClickable.h"
#include "core/StateMachine.h"
#include "platform/object/Callback.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Hub;
class PointStateMachine;
class TS_NoDiscover;
class TS_NoSelected;
class TS_Selected;

class TerritoryStateMachine : public StateMachine<TerritoryStateMachine>, public IClickable {
public:
    enum class StartState { noDiscover = 0, noSelected = 1, selected = 2 };

    std::vector<Handle<TerritoryStateMachine>> _nextTerritories;
    StartState _firstState = StartState::noDiscover;
    Handle<Hub> _hub;
    Handle<SceneNode> _dummyCam;
    Handle<SceneNode> _cloudVFX;
    Rgba _cloudColorWin{0, 1, 1, 1};
    TS_NoDiscover* m_noDiscover = nullptr;
    TS_NoSelected* m_noSelected = nullptr;
    TS_Selected* m_selected = nullptr;
    CallbackList<> onWin;
    CallbackList<TerritoryStateMachine*> OnStateChange;

    void ChangeState(IState<TerritoryStateMachine>* p_newState) override;
    void SetStateNoDiscover();
    void SetStateNoSelected();
    void SetStateSelected();

    bool IsNoDiscover() const;
    bool IsNoSelected() const;
    bool IsSelected() const;
    bool WasNoDiscover() const;
    bool WasNoSelected() const;
    bool WasSelected() const;

    // The points below the territory's node, in the scene's order (found once); the live ones.
    std::vector<PointStateMachine*> Points();
    Hub* MyHub();
    StartState FirstState() const { return _firstState; }
    void SetFirstState(StartState s) { _firstState = s; }
    SceneNode* DummyCam() const { return _dummyCam.Get(); }
    void SetDummyCam(SceneNode* n) { _dummyCam = Handle<SceneNode>(n); }
    SceneNode* CloudVFX() const { return _cloudVFX.Get(); }
    void SetCloudVFX(SceneNode* n) { _cloudVFX = Handle<SceneNode>(n); }

    const std::vector<Handle<TerritoryStateMachine>>& CreateLinkToNextTerritories();
    void TryUnlockNextTerritory(PointStateMachine* somePointInTheTerritory = nullptr);
    // Authored entry points; the node is named by its path from the scene's root (or its name).
    void MoveCamera(const std::string& dummy);
    void EnableObjWithDelay(const std::string& obj);
    void AllowGameManagerToClick(bool allow);

    void MouseHover() override {}
    void MouseClick() override;
    void MouseRelease() override {}
    void MouseHoverEnd() override {}

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void CheckAuthored(LoadContext& ctx) const override;
    static void Describe(TypeBuilder<TerritoryStateMachine>& t);

private:
    bool IsTerritoryWin();
    void SwitchColorOfCloudFX(const Rgba& color);
    TimedRoutine WinAnim();
    TimedRoutine EnableObj(Handle<SceneNode> obj);
    // Whether the current (or previous) state is of the class of `reference`.
    bool SameClass(const IState<TerritoryStateMachine>* state, const IState<TerritoryStateMachine>* reference) const;

    std::vector<Handle<PointStateMachine>> _points;
    Handle<Hub> _subscribedHub;
};

}  // namespace dm
