/*
 * Converts SDL events into pointer events and key names, appending to the caller's lists. SetSizes
 * must follow the window's size, since each position is scaled by it. Mouse and finger share held_
 * and last_: Translate keeps them up to date on every press and move, and ReleaseHeld reads them
 * to make up the button-ups that SDL did not deliver.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/sdl/SdlLibrary.h"

namespace dm {

void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // At least 1, because the conversions divide by these sizes.
    windowW_ = static_cast<float>(std::max(1, windowWidth));
    windowH_ = static_cast<float>(std::max(1, windowHeight));
    pixelW_ = static_cast<float>(std::max(1, pixelWidth));
    pixelH_ = static_cast<float>(std::max(1, pixelHeight));
}

// Window rows count down from the top; the engine's count up from the bottom, row 0 being the
// lowest.
Vec2 SdlInput::FromWindow(float x, float y) const {
    // With 720 window rows and 1440 pixel rows, y = 0 gives 1439 and y = 700 gives 39.
    return {x * pixelW_ / windowW_, pixelH_ - 1.0f - y * pixelH_ / windowH_};
}

// Finger positions are fractions of the window, so its size in window coordinates plays no part: y
// = 0.25 of 720 pixel rows gives 540.
Vec2 SdlInput::FromNormalised(float x, float y) const { return {x * pixelW_, (1.0f - y) * pixelH_}; }

void SdlInput::ToWindow(Vec2 p, int& x, int& y) const {
    // Rounded, since a cast alone would cut 99.99 down to 99 and shift the pointer by one.
    x = static_cast<int>(std::lround(p.x * windowW_ / pixelW_));
    y = static_cast<int>(std::lround((pixelH_ - 1.0f - p.y) * windowH_ / pixelH_));
}

namespace {
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = Sdl().SDL_GetKeyName(key);
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}
}  // namespace

void SdlInput::Press(int button, Vec2 at, bool down) {
    held_[button] = down;
    last_ = at;
}

void SdlInput::ReleaseHeld(Uint32 stillHeld, std::vector<PointerEvent>& pointer) {
    // In the engine's button order, so masks[b] belongs to held_[b]. With left and right held and
    // only SDL_BUTTON_RMASK in stillHeld, the left button gets an up and the right stays held.
    const Uint32 masks[3] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};
    for (int b = 0; b < 3; ++b) {
        if (!held_[b] || (stillHeld & masks[b])) continue;
        held_[b] = false;
        pointer.push_back({PointerEvent::Action::Up, last_, b});
    }
    // The finger counts as button 0, so once that is released the finger is forgotten too;
    // otherwise the next finger down would be ignored.
    if (!held_[0]) fingerDown_ = false;
}

void SdlInput::Translate(const SDL_Event& e, std::vector<PointerEvent>& pointer, std::vector<std::string>& keys) {
    using A = PointerEvent::Action;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            last_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            pointer.push_back({A::Move, last_, 0});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            int b = ButtonOf(e.button.button);
            // Side buttons have no engine number, and -1 must not reach held_ as an index.
            if (b < 0) return;
            Vec2 at = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Press(b, at, e.type == SDL_MOUSEBUTTONDOWN);
            pointer.push_back({e.type == SDL_MOUSEBUTTONDOWN ? A::Down : A::Up, at, b});
            return;
        }
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_) return;
            fingerDown_ = true;
            touch_ = e.tfinger.touchId;
            finger_ = e.tfinger.fingerId;
            Press(0, FromNormalised(e.tfinger.x, e.tfinger.y), true);
            pointer.push_back({A::Down, last_, 0});
            return;
        case SDL_FINGERMOTION:
            // Both identifiers must match, as a finger's is only meaningful together with its
            // touch device.
            if (!fingerDown_ || e.tfinger.touchId != touch_ || e.tfinger.fingerId != finger_) return;
            last_ = FromNormalised(e.tfinger.x, e.tfinger.y);
            pointer.push_back({A::Move, last_, 0});
            return;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.touchId != touch_ || e.tfinger.fingerId != finger_) return;
            fingerDown_ = false;
            Press(0, FromNormalised(e.tfinger.x, e.tfinger.y), false);
            pointer.push_back({A::Up, last_, 0});
            return;
        case SDL_WINDOWEVENT:
            // Without the focus no button can be relied on to report its up, so all are released.
            // When the pointer comes back, buttons still down are kept, so a drag out of the
            // window and back goes on. A finger's hold is not judged by the mouse's state.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseHeld(0, pointer);
            else if (e.window.event == SDL_WINDOWEVENT_ENTER && !fingerDown_) ReleaseHeld(Sdl().SDL_GetMouseState(nullptr, nullptr), pointer);
            return;
        case SDL_KEYDOWN:
            // Repeats are dropped, so a key held down gives its name once.
            if (!e.key.repeat) keys.push_back(KeyName(e.key.keysym.sym));
            return;
        default:
            return;
    }
}

}  // namespace dm
