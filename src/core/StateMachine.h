#pragma once
// A behaviour with a current and a previous state; steps the current state every frame, while it
// is in a state that has work each frame.
#include "core/IState.h"
#include "platform/base/Log.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

template <class T>
class StateMachine : public NodeBehaviour {
public:
    StateMachine() { SetProcessing(Processing::kOff); }

    IState<T>* CurrentState() const { return m_currentState; }
    IState<T>* PreviousState() const { return m_previousState; }

    virtual void ChangeState(IState<T>* p_newState) {
        if (p_newState == m_currentState) return;
        if (m_currentState) m_currentState->StateExit(Self());
        m_previousState = m_currentState;
        m_currentState = p_newState;
        SetProcessing(p_newState && p_newState->UpdatesEachFrame() ? Processing::kEveryFrame : Processing::kOff);
        if (!p_newState) {
            Log::Warning("new state is null");
            return;
        }
        p_newState->StateStart(Self());
    }

    void DebugLogCurrentState() const {
        const Object* o = dynamic_cast<const Object*>(m_currentState);
        Log::Info(o ? o->ToString() : (m_currentState ? "unnamed state" : "null"));
    }

    void OnUpdate() override {
        if (m_currentState) m_currentState->StateUpdate(Self());
    }

protected:
    IState<T>* m_currentState = nullptr;
    IState<T>* m_previousState = nullptr;

private:
    // Valid only if T itself derives from StateMachine<T>.
    T* Self() { return static_cast<T*>(this); }
};

}  // namespace dm
