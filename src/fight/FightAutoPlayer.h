#pragma once
// Plays a fight the way a person would, through the pointer and the keys only: once the hand is
// drawn it drags the strongest affordable attack above the play line (or a heal that would not
// be wasted) and otherwise ends the turn with Space. It never plays a trap. Benchmarks, tests and
// automatic runs queue what it asks for on the headless backend.
#include <deque>
#include <vector>

#include "platform/headless/HeadlessBackend.h"

namespace dm {

class SceneNode;

class FightAutoPlayer {
public:
    // The input to deliver on `frame` (the frame whose input the backend polls next).
    std::vector<ScriptedInput> Inputs(long frame);
    // Whether the fight has ended on its winning or losing screen.
    static bool FightOver();
    static bool PlayerWon();

private:
    void Drag(SceneNode& card, long frame);

    std::deque<ScriptedInput> pending_;
    long idleUntil_ = 0;
};

}  // namespace dm
