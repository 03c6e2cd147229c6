#pragma once
// Random, clumsy input, as a child or a cat gives it: taps and drags anywhere, off the window
// too, presses without releases and releases without presses, other buttons, bursts of several
// events in one frame, and the game's keys mixed with keys it does not know. Its own generator,
// so the game's random draws stay those of the seed. The soak run and the suite's short form
// of it queue what it gives on the backend.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/Backend.h"

namespace dm {

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : rng_(seed) {}
    // The input to deliver on `frame`, sized for the current window.
    std::vector<ScriptedInput> Inputs(long frame);

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    Vec2 Anywhere();
    ScriptedInput Pointer(long frame, PointerEvent::Action action, Vec2 at);

    std::mt19937 rng_;
    Vec2 at_{0, 0};
    int dragLeft_ = 0;  // frames left of the drag under way
};

}  // namespace dm
