#pragma once
// A tutorial step that waits `timeWaiting` seconds of game time.
#include "staging/StageEvent.h"

namespace dm {

class SE_Wait : public StageEvent {
public:
    float timeWaiting = 2.0f;

    static void Describe(TypeBuilder<SE_Wait>& t);

protected:
    TimedRoutine Staging(Handle<SceneNode> objStaged) override;
};

}  // namespace dm
