#pragma once
// An event source for trying a sound out: the primary button plays the chosen event, the
// secondary pauses and resumes it, the middle one fades it out over half a second. Its node stays
// when the sound is over, ready to play again.
#include "audio/AudioEvent.h"
#include "audio/EventSource.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class DebugEventSource : public EventSource {
public:
    static void Describe(TypeBuilder<DebugEventSource>& t) { t.Field("debugEvent", &DebugEventSource::debugEvent); }

    bool pause = false;
    AudioEvent* debugEvent = nullptr;

    void OnUpdate() override;

private:
    void PauseOrResume();
};

}  // namespace dm
