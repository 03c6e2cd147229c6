/*
 * Asks the engine's backend for the buzz; with no backend, or one that cannot vibrate, Play does
 * nothing.
 */
#include "fx/Vibration.h"

#include "platform/Backend.h"
#include "platform/Engine.h"

namespace dm {

bool Vibration::Available() {
    const Backend* backend = Engine::Get().GetBackend();
    return backend && backend->CanVibrate();
}

void Vibration::Play(int milliseconds) {
    if (!enabled_) return;
    if (Backend* backend = Engine::Get().GetBackend(); backend && backend->CanVibrate()) backend->Vibrate(milliseconds);
}

}  // namespace dm
