/*
 * Makes one SetActive call on the staged node and ends in the same run, so the step takes no
 * waiting time; a missing node costs a warning and the step still ends.
 */
#include "staging/SE_EnableObj.h"

#include "platform/base/Log.h"

namespace dm {

void SE_EnableObj::Describe(TypeBuilder<SE_EnableObj>& t) { t.Field("enable", &SE_EnableObj::enable); }

TimedRoutine SE_EnableObj::Staging(Handle<SceneNode> objStaged) {
    if (SceneNode* node = objStaged.Get()) node->SetActive(enable);
    else Log::Warning("objStaged null");
    EndEvent();
    co_return;
}

void SE_EnableObj::Reverse(SceneNode* objStaged) {
    // Sets the opposite of `enable`, not the state before the step: with `enable` true, a node
    // that was already showing is hidden.
    if (objStaged) objStaged->SetActive(!enable);
}

}  // namespace dm
