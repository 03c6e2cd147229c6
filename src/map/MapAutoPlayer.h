#pragma once
// Plays the campaign map the way a person would, through the pointer only: it taps the button
// of a panel that is up, then a discovered point of the selected territory, or else an open
// territory that still has points to capture. Fights are played by the fight's own player.
#include <deque>
#include <vector>

#include "platform/Backend.h"
#include "platform/object/Object.h"
#include "core/ShownMoment.h"

namespace dm {

class MapAutoPlayer {
public:
    // The input to deliver on `frame` (the frame whose input the backend polls next).
    std::vector<ScriptedInput> Inputs(long frame);
    // Whether all it asked for has been delivered (no tap or drag half done).
    bool Idle() const { return pending_.empty(); }

private:
    // Move, press and release at a screen point over three frames, then a pause.
    void Tap(Vec2 at, long frame, long pause);

    std::deque<ScriptedInput> pending_;
    long idleUntil_ = 0;
    ObjectId mapSeen_ = 0;  // a territory of the map last seen, to notice a new map
    ShownMoment idleAt_;    // the moment it last looked and found nothing to do
};

}  // namespace dm
