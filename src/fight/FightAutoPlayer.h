#pragma once
// Plays a fight the way a person would, through the pointer and the keys only: once the hand is
// drawn it drags the strongest affordable attack above the play line (or a heal that would not
// be wasted) and otherwise ends the turn with Space. It never plays a trap. It acts as soon as
// the game waits for it (its last input delivered, END TURN shown, the hand drawn), so its pace
// follows the game's state, not a count of frames. Benchmarks, tests and automatic runs queue
// what it asks for on the backend.
#include <deque>
#include <vector>

#include "platform/Backend.h"

namespace dm {

class CardController;

class FightAutoPlayer {
public:
    // The input to deliver on `frame` (the frame whose input the backend polls next).
    std::vector<ScriptedInput> Inputs(long frame);
    // Whether all it asked for has been delivered (no tap or drag half done).
    bool Idle() const { return pending_.empty(); }
    // Whether the fight has ended on its winning or losing screen.
    static bool FightOver();
    static bool PlayerWon();

private:
    // Chooses the next action when the game waits for the player, from `frame` on.
    void Act(long frame);
    bool Drag(CardController& card, long frame);  // false when there is nowhere to drag to

    std::deque<ScriptedInput> pending_;
    // The last frame Act found nothing to do, and Engine::SkippedFrames() then: a frame skipped
    // as settled changes nothing Act reads, so on the frame after it Act would find nothing again.
    long actedFrame_ = -1;
    long skippedWhenActed_ = -1;
};

}  // namespace dm
