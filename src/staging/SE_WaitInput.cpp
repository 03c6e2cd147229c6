/*
 * Tests for the press before suspending, so one made in this very frame ends the step without
 * waiting.
 */
#include "staging/SE_WaitInput.h"

#include "platform/input/Input.h"

namespace dm {

TimedRoutine SE_WaitInput::Staging(Handle<SceneNode>) {
    if (!Input::GetMouseButtonDown(0)) co_await UntilEvent{[] { return Input::GetMouseButtonDown(0); }};
    EndEvent();
}

}  // namespace dm
