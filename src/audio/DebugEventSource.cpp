/*
 * Polls the mouse buttons every frame and drives the inherited playback from them; while
 * debugEvent is null, clicks are ignored and nothing new starts.
 */
#include "audio/DebugEventSource.h"

#include "platform/input/Input.h"

namespace dm {

void DebugEventSource::OnUpdate() {
    if (!debugEvent) return;
    if (Input::GetMouseButtonDown(0)) StartEvent(debugEvent);
    if (Input::GetMouseButtonDown(1)) PauseOrResume();
    if (Input::GetMouseButtonDown(2) && State() == EventPlayState::playing) stopTimer = 0.5f;
}

void DebugEventSource::PauseOrResume() {
    const bool wasPaused = pause;
    pause = !pause;
    if (wasPaused) Resume();
    else Pause();
}

}  // namespace dm
