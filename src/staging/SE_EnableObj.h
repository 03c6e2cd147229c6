#pragma once
// A tutorial step that shows (or hides) its staged node; walking back does the opposite.
#include "staging/StageEvent.h"

namespace dm {

class SE_EnableObj : public StageEvent {
public:
    bool enable = true;

    void Reverse(SceneNode* objStaged) override;
    static void Describe(TypeBuilder<SE_EnableObj>& t);

protected:
    TimedRoutine Staging(Handle<SceneNode> objStaged) override;
};

}  // namespace dm
