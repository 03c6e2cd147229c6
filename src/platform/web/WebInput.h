#pragma once
// Turns the page's mouse, touch and key events (html5.h) into the engine's one pointer and key
// names, as SdlInput does for the desktop.
// - Mouse: left, right and middle buttons are buttons 0, 1 and 2.
// - A button let go outside the canvas, or held when the page loses focus, is released where
//   the pointer was last seen on the canvas, so nothing stays stuck to it.
// - Touch: the first finger down is the primary pointer (button 0) until it lifts or is
//   cancelled; other fingers are ignored. Touch events are consumed, so the browser neither
//   scrolls nor zooms nor makes mouse events from them: a tap counts once.
// - Positions are CSS pixels on the canvas, turned into the canvas's pixels with the origin at
//   the bottom left.
// - Keys: lower-case names as on the desktop ("space", "escape", "return", "left", "e").
// Events arrive between frames; Take hands over those gathered since the last call.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace dm {

class WebInput {
public:
    // Starts listening on the canvas (a CSS selector) and, for keys, the window.
    explicit WebInput(const char* canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The canvas's size in CSS pixels (events) and in pixels (the engine's).
    void SetSizes(double cssWidth, double cssHeight, int pixelWidth, int pixelHeight);
    void Take(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys);

    // Called inside the event handler of each release and key press: the moments a browser
    // lets a page start sound.
    std::function<void()> onGesture;

    // Engine pixels from CSS pixels on the canvas (origin at its top left), and back.
    Vec2 ToPixels(double x, double y) const;
    Vec2 ToCss(Vec2 pixels) const;
    static std::string KeyName(const std::string& domKey);

    // Handlers, public for html5.h's C callbacks.
    void Mouse(int type, int domButton, double x, double y);
    void Touch(int type, int id, double x, double y);
    void Key(const std::string& domKey, bool repeat);
    // Releases a button the canvas saw go down and not up.
    void ReleaseHeld(int domButton);

private:
    const char* canvas_;
    double cssW_ = 1, cssH_ = 1;
    float pixelW_ = 1, pixelH_ = 1;
    bool fingerDown_ = false;
    int finger_ = 0;
    bool held_[3] = {false, false, false};
    Vec2 last_{0, 0};
    std::vector<PointerEvent> pointer_;
    std::vector<std::string> keys_;
};

}  // namespace dm
