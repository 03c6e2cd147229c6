#pragma once
// A widget behaviour that catches the pointer (an Image, a Text with raycastTarget) derives,
// besides NodeBehaviour, from WidgetPointerTarget: the widget event system's hit test finds the
// topmost node with an enabled one that says so (WidgetEvents.h).
namespace dm {

class NodeBehaviour;

class WidgetPointerTarget {
public:
    // Whether it catches the pointer now (while its behaviour is enabled under a canvas).
    virtual bool IsPointerTarget() const = 0;

protected:
    ~WidgetPointerTarget() = default;
};

// Whether a behaviour is a pointer target that catches the pointer now.
bool IsPointerTarget(const NodeBehaviour& behaviour);

}  // namespace dm
