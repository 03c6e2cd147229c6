#include "staging/StageEvent.h"

#include "platform/base/Log.h"
#include "staging/StageManager.h"

namespace dm {

void StageEvent::Describe(TypeBuilder<StageEvent>& t) {
    t.Field("_autoPlayNextStageEvent", &StageEvent::_autoPlayNextStageEvent)
        .Field("_reverseBehaviour", &StageEvent::_reverseBehaviour);
}

void StageEvent::PlayEvent(SceneNode* objStaged) {
    if (!StageManager::HasInstance()) {
        Log::Warning("StageManager not found");
        return;
    }
    StopEvent();
    // A step that ends in its first step gives an empty handle; one that it chained to may have
    // stored its own meanwhile (the same asset listed twice in a row), which must stay.
    RoutineHandle handle = StageManager::Instance()->StartRoutine(Staging(Handle<SceneNode>(objStaged)));
    if (handle) _currentStageEvent = handle;
}

void StageEvent::StopEvent() {
    _currentStageEvent.Stop();
    _currentStageEvent = {};
}

TimedRoutine StageEvent::Staging(Handle<SceneNode>) {
    co_await NextFrame{};
    EndEvent();
}

void StageEvent::EndEvent() {
    _currentStageEvent = {};
    if (_autoPlayNextStageEvent && StageManager::HasInstance()) StageManager::Instance()->TryPlayNextEvent();
}

}  // namespace dm
