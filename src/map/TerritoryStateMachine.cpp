#include "map/TerritoryStateMachine.h"

#include "audio/AudioManager.h"
#include "map/CameraController.h"
#include "map/GameManager.h"
#include "map/LockedIslandHint.h"
#include "map/Hub.h"
#include "map/PointStateMachine.h"
#include "map/TerritoryStates.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
// A node of the loaded scenes by its path from the root ("Map/VictoryPanel") or its name,
// inactive ones included, since authored calls switch hidden nodes on.
SceneNode* FindAnyNode(const std::string& pathOrName) {
    SceneNode* found = nullptr;
    World::Get().VisitNodes([&](SceneNode& n) {
        // The first node visited that matches wins, whether by name or by path, so a name used
        // twice is better given as a path. Nodes about to be destroyed are passed over.
        if (!found && !n.IsPendingDestroy() && (n.Name() == pathOrName || n.Path() == pathOrName)) found = &n;
    });
    if (!found) Log::Warning("No node \"" + pathOrName + "\" in the scene");
    return found;
}
}  // namespace

void TerritoryStateMachine::Describe(TypeBuilder<TerritoryStateMachine>& t) {
    t.Field("_nextTerritories", &TerritoryStateMachine::_nextTerritories)
        .Field("_firstState", &TerritoryStateMachine::_firstState)
        .Field("_hub", &TerritoryStateMachine::_hub)
        .Field("_dummyCam", &TerritoryStateMachine::_dummyCam)
        .Field("_cloudVFX", &TerritoryStateMachine::_cloudVFX)
        .Field("_cloudColorWin", &TerritoryStateMachine::_cloudColorWin)
        .Field("m_noDiscover", &TerritoryStateMachine::m_noDiscover)
        .Field("m_noSelected", &TerritoryStateMachine::m_noSelected)
        .Field("m_selected", &TerritoryStateMachine::m_selected)
        .Field("onWin", &TerritoryStateMachine::onWin)
        .Operation("SetStateNoDiscover", &TerritoryStateMachine::SetStateNoDiscover)
        .Operation("SetStateNoSelected", &TerritoryStateMachine::SetStateNoSelected)
        .Operation("SetStateSelected", &TerritoryStateMachine::SetStateSelected)
        .Operation("MoveCamera", &TerritoryStateMachine::MoveCamera)
        .Operation("EnableObjWithDelay", &TerritoryStateMachine::EnableObjWithDelay)
        .Operation("AllowGameManagerToClick", &TerritoryStateMachine::AllowGameManagerToClick)
        .ExecutionOrder(-1);
}

void TerritoryStateMachine::CheckAuthored(LoadContext& ctx) const {
    if (!m_noDiscover || !m_noSelected || !m_selected) ctx.Error("a territory needs its three state objects");
    if (!_hub && !Node()->GetComponentInChildren<Hub>(true)) ctx.Error("a territory needs a Hub on its node or below it");
    if (!_dummyCam) {
        auto scope = ctx.In("_dummyCam");
        ctx.Error("a territory needs a camera anchor");
    }
    for (std::size_t i = 0; i < _nextTerritories.size(); ++i)
        if (!_nextTerritories[i]) {
            auto scope = ctx.In("_nextTerritories");
            auto entry = ctx.In(i);
            ctx.Error("names no territory");
        }
}

void TerritoryStateMachine::ChangeState(IState<TerritoryStateMachine>* p_newState) {
    // The base class makes the change first, so listeners that ask IsSelected or WasNoSelected get
    // the answer for the new state.
    StateMachine<TerritoryStateMachine>::ChangeState(p_newState);
    if (!OnStateChange.Empty()) OnStateChange.Invoke(this);
}

void TerritoryStateMachine::SetStateNoDiscover() { ChangeState(m_noDiscover); }
void TerritoryStateMachine::SetStateNoSelected() { ChangeState(m_noSelected); }
void TerritoryStateMachine::SetStateSelected() { ChangeState(m_selected); }

bool TerritoryStateMachine::SameClass(const IState<TerritoryStateMachine>* state,
                                      const IState<TerritoryStateMachine>* reference) const {
    // Compares the classes of the objects, not their addresses: two separate state objects of one
    // class count as the same state. A null on either side gives false, so a territory without a
    // current state answers no to IsNoDiscover, IsNoSelected and IsSelected.
    return state && reference && typeid(*state) == typeid(*reference);
}
bool TerritoryStateMachine::IsNoDiscover() const { return SameClass(m_currentState, m_noDiscover); }
bool TerritoryStateMachine::IsNoSelected() const { return SameClass(m_currentState, m_noSelected); }
bool TerritoryStateMachine::IsSelected() const { return SameClass(m_currentState, m_selected); }
bool TerritoryStateMachine::WasNoDiscover() const { return SameClass(m_previousState, m_noDiscover); }
bool TerritoryStateMachine::WasNoSelected() const { return SameClass(m_previousState, m_noSelected); }
bool TerritoryStateMachine::WasSelected() const { return SameClass(m_previousState, m_selected); }

// The search is repeated only while the list is empty; points added below the node after that are
// not picked up. Destroyed points are filtered out on each call, and the caller gets its own
// vector.
std::vector<PointStateMachine*> TerritoryStateMachine::Points() {
    if (_points.empty())
        for (auto* p : Node()->GetComponentsInChildren<PointStateMachine>()) _points.emplace_back(p);
    std::vector<PointStateMachine*> out;
    for (auto& p : _points)
        if (p) out.push_back(p.Get());
    return out;
}

Hub* TerritoryStateMachine::MyHub() {
    // An authored hub is used as it is; the search below the node is only the fallback, and its
    // result is kept.
    if (!_hub) {
        _hub = Handle<Hub>(Node()->GetComponentInChildren<Hub>());
        if (!_hub) Log::Warning("Territory \"" + Node()->Name() + "\" has no Hub");
    }
    return _hub.Get();
}

void TerritoryStateMachine::OnEnable() {
    if (Hub* hub = MyHub()) {
        OnStateChange.Add(Callback<TerritoryStateMachine*>(hub, &Hub::OnNewTerritoryState));
        // Remembers which hub was subscribed, so that OnDisable removes the callback for that one
        // even if _hub has changed since.
        _subscribedHub = Handle<Hub>(hub);
    }
    for (PointStateMachine* point : Points())
        point->OnStateChange.Add(Callback<PointStateMachine*>(this, &TerritoryStateMachine::TryUnlockNextTerritory));
}

// Undoes OnEnable. Each callback is rebuilt from the same object and method as the one added,
// which is how Remove can find it.
void TerritoryStateMachine::OnDisable() {
    if (Hub* hub = _subscribedHub.Get())
        OnStateChange.Remove(Callback<TerritoryStateMachine*>(hub, &Hub::OnNewTerritoryState));
    _subscribedHub.Reset();
    for (PointStateMachine* point : Points())
        point->OnStateChange.Remove(
            Callback<PointStateMachine*>(this, &TerritoryStateMachine::TryUnlockNextTerritory));
}

void TerritoryStateMachine::OnStart() {
    // The first state goes through ChangeState like any other, so the hub hears about it. A value
    // outside the enum falls to the default and leaves the territory closed.
    switch (_firstState) {
        case StartState::noSelected: ChangeState(m_noSelected); break;
        case StartState::selected: ChangeState(m_selected); break;
        default: ChangeState(m_noDiscover); break;
    }
}

void TerritoryStateMachine::MouseClick() {
    // A locked island says which wins open it.
    if (IsNoDiscover())
        if (auto* hint = World::Get().FindObjectOfType<LockedIslandHint>()) {
            hint->Show(this);
            return;
        }
    auto* clickable = dynamic_cast<IStateClickable<TerritoryStateMachine>*>(m_currentState);
    if (m_currentState && !clickable) return;
    if (clickable) clickable->MouseClick(this);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEvent("select", AudioLayers::gameSound);
}

// Empty entries are skipped for linking but remain in the returned list, so a caller has to test
// each handle.
const std::vector<Handle<TerritoryStateMachine>>& TerritoryStateMachine::CreateLinkToNextTerritories() {
    if (GameManager* manager = GameManager::Instance())
        for (auto& next : _nextTerritories)
            if (next) manager->AddLinkBetweenTerritories(this, next.Get());
    return _nextTerritories;
}

bool TerritoryStateMachine::IsTerritoryWin() {
    std::vector<PointStateMachine*> points = Points();
    // Without this a territory with no points would pass the loop below and count as won.
    if (points.empty()) return false;
    for (PointStateMachine* p : points)
        if (!p->IsCaptured()) return false;
    return true;
}

void TerritoryStateMachine::TryUnlockNextTerritory(PointStateMachine*) {
    if (!IsTerritoryWin()) return;
    if (GameManager::HasInstance()) GameManager::Instance()->StoreCampaignSoon();
    if (!onWin.Empty()) onWin.Invoke();
    SwitchColorOfCloudFX(_cloudColorWin);
    if (_nextTerritories.empty()) {
        StartRoutine(WinAnim());
        return;
    }
    for (auto& handle : _nextTerritories) {
        TerritoryStateMachine* next = handle.Get();
        if (!next || !next->IsNoDiscover()) continue;
        next->SetFirstState(StartState::noSelected);
        next->ChangeState(next->m_noSelected);
    }
    CreateLinkToNextTerritories();
}

void TerritoryStateMachine::SwitchColorOfCloudFX(const Rgba& color) {
    SceneNode* cloud = _cloudVFX.Get();
    // A missing cloud only gives a warning; the caller still goes on to open the next territories.
    if (!cloud) return Log::Warning("Territory \"" + Node()->Name() + "\" has no cloud effect");
    cloud->SetActive(true);
    for (auto* particles : cloud->GetComponentsInChildren<ParticleSystem>()) particles->startColor = color;
}

TimedRoutine TerritoryStateMachine::WinAnim() {
    co_await Seconds{2.0f};
    // Looked up after the wait, since the audio manager may have gone in those two seconds.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEvent("win", AudioLayers::gameSound);
}

void TerritoryStateMachine::MoveCamera(const std::string& dummy) {
    if (!CameraController::HasInstance()) return;
    SceneNode* anchor = FindAnyNode(dummy);
    // FindAnyNode has already logged the missing name; the camera keeps its destination.
    if (!anchor) return;
    CameraController::Instance()->SetDestinationCamera(anchor->Position(), anchor->Rotation());
}

void TerritoryStateMachine::EnableObjWithDelay(const std::string& obj) {
    // The node is looked up at once, so a wrong name is reported at the call and not three seconds
    // later.
    if (SceneNode* node = FindAnyNode(obj)) StartRoutine(EnableObj(Handle<SceneNode>(node)));
}

TimedRoutine TerritoryStateMachine::EnableObj(Handle<SceneNode> obj) {
    co_await Seconds{3.0f};
    // The handle reads as empty if the node was destroyed during the wait.
    if (obj) obj->SetActive(true);
}

void TerritoryStateMachine::AllowGameManagerToClick(bool allow) {
    if (GameManager* manager = GameManager::Instance()) manager->SetIsClickable(allow);
}

}  // namespace dm
