/*
 * Suspends the step's routine for the authored seconds, declared between 0 and 3600, then ends it.
 */
#include "staging/SE_Wait.h"

namespace dm {

void SE_Wait::Describe(TypeBuilder<SE_Wait>& t) { t.Field("timeWaiting", &SE_Wait::timeWaiting, 0.0f, 3600.0f); }

TimedRoutine SE_Wait::Staging(Handle<SceneNode>) {
    co_await Seconds{timeWaiting};
    EndEvent();
}

}  // namespace dm
