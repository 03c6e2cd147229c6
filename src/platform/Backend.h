#pragma once
// What differs between the headless and the windowed game: where time and input come from,
// and whether anything is drawn.
#include <string>
#include <vector>

#include "platform/Input.h"

namespace dm {

class Backend {
public:
    virtual ~Backend() = default;
    // Real seconds since the previous frame.
    virtual double FrameSeconds() = 0;
    // Pointer events and key presses of this frame, in order.
    virtual void Poll(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) = 0;
    // Draws the scenes (3D, then widgets); the GUI pass follows, then Present.
    virtual void Render() {}
    virtual void Present() {}
    virtual bool QuitRequested() const { return false; }
};

}  // namespace dm
