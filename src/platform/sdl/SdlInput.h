#pragma once
// Turns SDL's mouse, finger and key events into the engine's one pointer and key names.
// - Mouse: left, right and middle buttons are buttons 0, 1 and 2.
// - Touch: the first finger down is the primary pointer (button 0) until it lifts; other
//   fingers are ignored. SDL also makes mouse events from touches (which == SDL_TOUCH_MOUSEID)
//   and touches from the mouse (touchId == SDL_MOUSE_TOUCHID); both copies are dropped, so a
//   tap counts once.
// - Positions become pixels with the origin at the bottom left.
// - A button-up that never comes (the window lost the focus, or the button went up outside the
//   window and the pointer comes back with it up) is given as an up at the last position, so
//   nothing stays held.
// - Keys: lower-case names ("space", "escape", "e"); a phone's back button is "escape".
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"

namespace dm {

class SdlInput {
public:
    // The window's size in window coordinates (mouse events) and in pixels (the engine's).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    void Translate(const SDL_Event& event, std::vector<PointerEvent>& pointer, std::vector<std::string>& keys);

    // The inverse for mouse positions, so scripted input can go through SDL's queue:
    // engine pixels to window coordinates.
    void ToWindow(Vec2 pixels, int& x, int& y) const;

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
    void Press(int button, Vec2 at, bool down);
    // Ups for every held button whose bit is not in `stillHeld` (SDL_BUTTON masks).
    void ReleaseHeld(Uint32 stillHeld, std::vector<PointerEvent>& pointer);

    float windowW_ = 1280, windowH_ = 720, pixelW_ = 1280, pixelH_ = 720;
    bool held_[3] = {false, false, false};  // buttons 0..2, the finger counting as 0
    Vec2 last_{0, 0};
    bool fingerDown_ = false;
    SDL_TouchID touch_ = 0;
    SDL_FingerID finger_ = 0;
};

}  // namespace dm
