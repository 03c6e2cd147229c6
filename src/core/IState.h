#pragma once
// A state of a state machine. One state object serves every machine of its kind, so each call
// receives the machine it acts for.
namespace dm {

template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void StateStart(T* p_stateMachineOwner) = 0;
    virtual void StateUpdate(T* p_stateMachineOwner) = 0;
    // Whether StateUpdate has work each frame: a machine in a state without any rests.
    virtual bool UpdatesEachFrame() const { return true; }
    virtual void StateExit(T* p_stateMachineOwner) = 0;
};

}  // namespace dm
