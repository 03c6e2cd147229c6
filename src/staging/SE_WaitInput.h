#pragma once
// A tutorial step that waits for a press of the primary pointer button (a touch counts), the
// frame it starts in included.
#include "staging/StageEvent.h"

namespace dm {

class SE_WaitInput : public StageEvent {
protected:
    TimedRoutine Staging(Handle<SceneNode> objStaged) override;
};

}  // namespace dm
