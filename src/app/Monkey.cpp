#include "app/Monkey.h"

#include <string>

namespace dm {
namespace {
// The keys the game reacts to, and some it ignores.
const char* const kKeys[] = {"space", "e", "r", "escape", "return", "a", "f12", ""};
}  // namespace

Vec2 Monkey::Anywhere() {
    // One in ten lands outside the window.
    const float margin = Below(10) == 0 ? 200.0f : 0.0f;
    std::uniform_real_distribution<float> x(-margin, float(Screen::Width()) + margin);
    std::uniform_real_distribution<float> y(-margin, float(Screen::Height()) + margin);
    return {x(rng_), y(rng_)};
}

ScriptedInput Monkey::Pointer(long frame, PointerEvent::Action action, Vec2 at) {
    ScriptedInput s;
    s.frame = frame;
    s.pointer = {action, at, Below(12) == 0 ? 1 + Below(2) : 0};
    return s;
}

std::vector<ScriptedInput> Monkey::Inputs(long frame) {
    std::vector<ScriptedInput> out;
    using A = PointerEvent::Action;
    if (dragLeft_ > 0) {
        std::normal_distribution<float> step(0.0f, 40.0f);
        at_ = {at_.x + step(rng_), at_.y + step(rng_)};
        out.push_back(Pointer(frame, --dragLeft_ == 0 ? A::Up : A::Move, at_));
        return out;
    }
    switch (Below(16)) {
        case 0:  // a tap
            at_ = Anywhere();
            out.push_back(Pointer(frame, A::Down, at_));
            out.push_back(Pointer(frame, A::Up, at_));
            break;
        case 1:  // a drag over the next frames
            at_ = Anywhere();
            out.push_back(Pointer(frame, A::Down, at_));
            dragLeft_ = 2 + Below(40);
            break;
        case 2:  // a press, or a release, on its own
            at_ = Anywhere();
            out.push_back(Pointer(frame, Below(2) ? A::Down : A::Up, at_));
            break;
        case 3:  // a burst of events in one frame
            for (int i = 0, n = 2 + Below(6); i < n; ++i)
                out.push_back(Pointer(frame, A(Below(3)), Anywhere()));
            break;
        case 4: {
            ScriptedInput key;
            key.frame = frame;
            key.isKey = true;
            key.key = kKeys[Below(int(std::size(kKeys)))];
            out.push_back(key);
            break;
        }
        case 5:
            at_ = Anywhere();
            out.push_back(Pointer(frame, A::Move, at_));
            break;
        default:  // most frames the hand rests
            break;
    }
    return out;
}

}  // namespace dm
