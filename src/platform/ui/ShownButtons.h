#pragma once
// The buttons a person sees and can press: active, interactable, on a canvas drawn over the
// screen; the topmost first. What the automatic players read instead of calling the game.
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace dm {

class Button;

struct ShownButton {
    Button* button = nullptr;
    Vec2 centre{0, 0};  // in screen pixels, origin at the bottom left
    std::string label;  // the text written on it, if any
};

// From the last widget layout: use within the frame.
std::vector<ShownButton> ShownButtons();

}  // namespace dm
