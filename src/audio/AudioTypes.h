#pragma once

namespace dm {
// Registers the audio events, the audio manager and the event sources.
void RegisterAudioTypes();
}  // namespace dm
