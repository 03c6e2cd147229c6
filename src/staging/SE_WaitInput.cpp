#include "staging/SE_WaitInput.h"

#include "platform/input/Input.h"

namespace dm {

TimedRoutine SE_WaitInput::Staging(Handle<SceneNode>) {
    while (!Input::GetMouseButtonDown(0)) co_await NextFrame{};
    EndEvent();
}

}  // namespace dm
