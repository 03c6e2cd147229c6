/*
 * Holds the state of one map point and passes each change on. Changes go through ChangeState,
 * which switches the state, then sets the collider, then tells the listeners, so they see a point
 * that is already up to date. Pointer events are handed to the current state when it accepts them.
 * OnEnable has to run before OnStart for the point's visual to hear of the first state.
 */
#include "map/PointStateMachine.h"

#include "fight/AiPatternsModel.h"
#include "map/PointStates.h"
#include "map/PointVisual.h"
#include "map/TerritoryStateMachine.h"
#include "platform/input/BoxCollider.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void PointStateMachine::Describe(TypeBuilder<PointStateMachine>& t) {
    t.Field("_ennemyPattern", &PointStateMachine::_ennemyPattern)
        .Field("_firstState", &PointStateMachine::_firstState)
        .Field("dummyUpPoint", &PointStateMachine::dummyUpPoint)
        .Field("m_noDiscover", &PointStateMachine::m_noDiscover)
        .Field("m_discover", &PointStateMachine::m_discover)
        .Field("m_captured", &PointStateMachine::m_captured)
        .Field("m_fight", &PointStateMachine::m_fight)
        .Operation("SetStateNoDiscover", &PointStateMachine::SetStateNoDiscover)
        .Operation("SetStateDiscover", &PointStateMachine::SetStateDiscover)
        .Operation("SetStateCaptured", &PointStateMachine::SetStateCaptured)
        .Operation("SetStateFight", &PointStateMachine::SetStateFight);
}

void PointStateMachine::CheckAuthored(LoadContext& ctx) const {
    // Without this rule the state queries would mislead: InStateOf takes a missing state object to
    // match a point that has no state yet.
    if (!m_noDiscover || !m_discover || !m_captured || !m_fight) ctx.Error("a point needs its four state objects");
    if (!Node()->GetComponentInParent<TerritoryStateMachine>(true)) ctx.Error("a point must lie below a territory");
    if (!dummyUpPoint) {
        // The scope lasts to the end of the block, so the error is reported against this field.
        auto scope = ctx.In("dummyUpPoint");
        ctx.Error("a point needs its raised anchor");
    }
}

void PointStateMachine::ChangeState(IState<PointStateMachine>* p_newState) {
    // Must come first, because IsDiscover below and the listeners' own queries read the current
    // state that this call sets.
    StateMachine<PointStateMachine>::ChangeState(p_newState);
    // Only a discovered point does anything with the pointer; a hidden, captured or fought one
    // lets the tap through to its island, which would otherwise never be selected there.
    if (auto* collider = GetComponent<BoxCollider>()) collider->SetEnabled(IsDiscover());
    if (!OnStateChange.Empty()) OnStateChange.Invoke(this);
}

void PointStateMachine::SetStateNoDiscover() { ChangeState(m_noDiscover); }
void PointStateMachine::SetStateDiscover() { ChangeState(m_discover); }
void PointStateMachine::SetStateCaptured() { ChangeState(m_captured); }
void PointStateMachine::SetStateFight() { ChangeState(m_fight); }

// States are compared by class, not by address: a point holding a different PS_Discover object
// than m_discover still counts as discovered. With a null reference the answer is true only while
// the point has no state.
bool PointStateMachine::InStateOf(const IState<PointStateMachine>* reference) const {
    if (!reference) return m_currentState == nullptr;
    return m_currentState && typeid(*m_currentState) == typeid(*reference);
}
bool PointStateMachine::IsNoDiscover() const { return InStateOf(m_noDiscover); }
bool PointStateMachine::IsDiscover() const { return InStateOf(m_discover); }
bool PointStateMachine::IsFight() const { return InStateOf(m_fight); }
bool PointStateMachine::IsCaptured() const { return InStateOf(m_captured); }

PointVisual* PointStateMachine::GetPointVisual() {
    // The component is searched for again while the handle is empty, so a point without a visual
    // repeats the search on each call.
    if (!_pointVisual) _pointVisual = Handle<PointVisual>(GetComponent<PointVisual>());
    return _pointVisual.Get();
}

TerritoryStateMachine* PointStateMachine::Territory() {
    // The territory found above the point is kept while its handle holds, so moving the point
    // below another territory would not change the answer.
    if (!_territory) _territory = Handle<TerritoryStateMachine>(Node()->GetComponentInParent<TerritoryStateMachine>());
    return _territory.Get();
}

IStateClickable<PointStateMachine>* PointStateMachine::ClickableState() const {
    // Gives null both when there is no state and when the state takes no pointer events, which is
    // why each caller tests the result before passing the event on.
    return dynamic_cast<IStateClickable<PointStateMachine>*>(m_currentState);
}
void PointStateMachine::MouseHover() {
    if (auto* s = ClickableState()) s->MouseHover(this);
}
void PointStateMachine::MouseClick() {
    if (auto* s = ClickableState()) s->MouseClick(this);
}
void PointStateMachine::MouseHoverEnd() {
    if (auto* s = ClickableState()) s->MouseHoverEnd(this);
}

void PointStateMachine::OnEnable() {
    if (PointVisual* visual = GetPointVisual()) {
        OnStateChange.Add(Callback<PointStateMachine*>(visual, &PointVisual::OnNewPointState));
        // Remembered apart from the cached visual, so that OnDisable removes the callback from the
        // very object it was added for.
        _subscribedVisual = Handle<PointVisual>(visual);
    }
}

// Undoes OnEnable. Without it, switching the point off and on again would add the callback a
// second time, and the visual would be told of each change twice.
void PointStateMachine::OnDisable() {
    if (PointVisual* visual = _subscribedVisual.Get())
        OnStateChange.Remove(Callback<PointStateMachine*>(visual, &PointVisual::OnNewPointState));
    _subscribedVisual.Reset();
}

void PointStateMachine::OnStart() {
    // The first state is entered through ChangeState too, so the collider is set and the listeners
    // are told from the start.
    switch (_firstState) {
        case StartState::captured: ChangeState(m_captured); break;
        case StartState::discover: ChangeState(m_discover); break;
        // Takes noDiscover and fight alike: a point authored as fight starts undiscovered, and the
        // fight state is entered only by a later change.
        default: ChangeState(m_noDiscover); break;
    }
}

}  // namespace dm
