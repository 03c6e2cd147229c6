#pragma once
// The widget event system: presses, clicks and drags on widgets, and whether the pointer is over
// a widget that catches it (frame phase, after the collider events).
namespace dm {

class WidgetEvents {
public:
    static bool PointerOverWidget();
    static void Run();
    static void Reset();
};

}  // namespace dm
