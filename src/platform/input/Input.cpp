/*
 * Keeps the pointer and the frame's keys in one shared record that the static queries read.
 * BeginFrame has to run before a frame's queries: it replaces the keys and the down and up flags,
 * while position and held buttons carry over.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>

namespace dm {
namespace {
struct PointerState {
    Vec2 position{0, 0};
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    std::vector<std::string> keys;
};
PointerState g_pointer;
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

Vec2 Input::PointerPosition() { return g_pointer.position; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && g_pointer.held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && g_pointer.down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && g_pointer.up[b]; }
bool Input::GetKeyDown(const std::string& key) {
    return std::find(g_pointer.keys.begin(), g_pointer.keys.end(), key) != g_pointer.keys.end();
}

void Input::BeginFrame(const std::vector<PointerEvent>& events, const std::vector<std::string>& keys) {
    for (int b = 0; b < 3; ++b) g_pointer.down[b] = g_pointer.up[b] = false;
    g_pointer.keys = keys;
    for (auto& e : events) {
        g_pointer.position = e.position;
        // The position is already taken, so an event with an unknown button still moves the
        // pointer.
        if (!ValidButton(e.button)) continue;
        if (e.action == PointerEvent::Action::Down) {
            g_pointer.down[e.button] = true;
            g_pointer.held[e.button] = true;
        } else if (e.action == PointerEvent::Action::Up) {
            g_pointer.up[e.button] = true;
            // A press and release in one frame leave down and up both true and held false.
            g_pointer.held[e.button] = false;
        }
    }
}

void Input::Reset() { g_pointer = PointerState{}; }

void Screen::SetSize(int w, int h) {
    // At least 1, so dividing by the size is possible.
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
}
void Screen::Reset() {
    SetSize(kDefaultWidth, kDefaultHeight);
    pixelsPerPoint_ = 1.0f;
}

}  // namespace dm
