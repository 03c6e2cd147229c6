/*
 * Turns the page's mouse, touch and key events into the game's pointer events and key names. The
 * browser's callbacks arrive between frames; each converts its position with the sizes last given
 * to SetSizes and queues the result until Take collects it. Held buttons and one tracked finger
 * are remembered so that a press can be matched with its release.
 */
#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>

namespace dm {
namespace {
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    static_cast<WebInput*>(self)->Mouse(type, e->button, double(e->targetX), double(e->targetY));
    return EM_TRUE;
}

// Bubbles to the window after the canvas's own handler: a button still held was let go outside.
EM_BOOL OnWindowMouseUp(int, const EmscriptenMouseEvent* e, void* self) {
    static_cast<WebInput*>(self)->ReleaseHeld(e->button);
    return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    // A mouseup may never arrive once the window has lost focus, so held buttons are let go here.
    for (int domButton : {0, 1, 2}) static_cast<WebInput*>(self)->ReleaseHeld(domButton);
    return EM_FALSE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not cause this event; those are skipped.
        if (t.isChanged) static_cast<WebInput*>(self)->Touch(type, int(t.identifier), double(t.targetX), double(t.targetY));
    }
    // Handling the touch here keeps the browser from also sending mouse events for it, which would
    // double each tap.
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
    static_cast<WebInput*>(self)->Key(e->key, e->repeat);
    return EM_FALSE;  // the browser keeps its own keys (reload, zoom, ...)
}

// The DOM numbers buttons left 0, middle 1, right 2.
int ButtonOf(int domButton) {
    // The game swaps the last two: right is 1 and middle is 2. Other buttons give -1, which
    // callers ignore.
    switch (domButton) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        default: return -1;
    }
}
}  // namespace

WebInput::WebInput(const char* canvas) : canvas_(canvas) {
    emscripten_set_mousedown_callback(canvas_, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(canvas_, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas_, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnWindowMouseUp);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
}

WebInput::~WebInput() {
    // Drops every listener set through Emscripten's HTML5 calls, not just this object's; the
    // callbacks hold a raw pointer to it.
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::SetSizes(double cssWidth, double cssHeight, int pixelWidth, int pixelHeight) {
    // Kept at 1 or more because ToPixels and ToCss divide by these sizes.
    cssW_ = std::max(1.0, cssWidth);
    cssH_ = std::max(1.0, cssHeight);
    pixelW_ = float(std::max(1, pixelWidth));
    pixelH_ = float(std::max(1, pixelHeight));
}

Vec2 WebInput::ToPixels(double x, double y) const {
    // Flips y, as the game's origin is at the bottom left. With 400x300 CSS and 800x600 pixels,
    // (100, 75) becomes (200, 449).
    return {float(x / cssW_) * pixelW_, pixelH_ - 1.0f - float(y / cssH_) * pixelH_};
}

Vec2 WebInput::ToCss(Vec2 p) const {
    return {float(p.x / pixelW_ * cssW_), float((pixelH_ - 1.0f - p.y) / pixelH_ * cssH_)};
}

// "ArrowLeft" becomes "left", and "A" and "a" both become "a".
std::string WebInput::KeyName(const std::string& key) {
    if (key == " ") return "space";
    if (key == "Enter") return "return";
    if (key == "GoBack" || key == "BrowserBack") return "escape";
    std::string name = key.rfind("Arrow", 0) == 0 ? key.substr(5) : key;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

void WebInput::Take(std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    pointer.insert(pointer.end(), pointer_.begin(), pointer_.end());
    keys.insert(keys.end(), keys_.begin(), keys_.end());
    pointer_.clear();
    keys_.clear();
}

void WebInput::Mouse(int type, int domButton, double x, double y) {
    using A = PointerEvent::Action;
    last_ = ToPixels(x, y);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        pointer_.push_back({A::Move, last_, 0});
        return;
    }
    int b = ButtonOf(domButton);
    if (b < 0) return;
    held_[b] = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    pointer_.push_back({held_[b] ? A::Down : A::Up, last_, b});
    // Called inside the browser's event, since sound may only be resumed from there.
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && onGesture) onGesture();
}

void WebInput::ReleaseHeld(int domButton) {
    int b = ButtonOf(domButton);
    // A release over the canvas has already cleared held_ in Mouse, so the window's handler adds
    // no second Up.
    if (b < 0 || !held_[b]) return;
    held_[b] = false;
    pointer_.push_back({PointerEvent::Action::Up, last_, b});
}

void WebInput::Touch(int type, int id, double x, double y) {
    using A = PointerEvent::Action;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        // Only the first finger acts as the pointer; later ones are ignored until it lifts.
        if (fingerDown_) return;
        fingerDown_ = true;
        finger_ = id;
        pointer_.push_back({A::Down, ToPixels(x, y), 0});
        return;
    }
    if (!fingerDown_ || id != finger_) return;
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        pointer_.push_back({A::Move, ToPixels(x, y), 0});
        return;
    }
    // Both touchend and touchcancel get here, so an interrupted touch still releases its press.
    fingerDown_ = false;
    pointer_.push_back({A::Up, ToPixels(x, y), 0});
    if (onGesture) onGesture();
}

void WebInput::Key(const std::string& domKey, bool repeat) {
    // A key held down is queued once, not at each repeat.
    if (repeat) return;
    keys_.push_back(KeyName(domKey));
    if (onGesture) onGesture();
}

}  // namespace dm
