#pragma once
// Pointer reactions of map objects, and of the states that act for them.
namespace dm {

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void MouseHover() = 0;
    virtual void MouseClick() = 0;
    virtual void MouseRelease() = 0;
    virtual void MouseHoverEnd() = 0;
};

template <class T>
class IStateClickable {
public:
    virtual ~IStateClickable() = default;
    virtual void MouseHover(T* p_stateMachineOwner) = 0;
    virtual void MouseClick(T* p_stateMachineOwner) = 0;
    virtual void MouseRelease(T* p_stateMachineOwner) = 0;
    virtual void MouseHoverEnd(T* p_stateMachineOwner) = 0;
};

}  // namespace dm
