/*
 * Asks the audio manager for musicKey; without a manager, nothing plays.
 */
#include "audio/SceneMusic.h"

#include "audio/AudioManager.h"

namespace dm {

void SceneMusic::OnStart() {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayEvent(musicKey, AudioLayers::gameMusic);
}

}  // namespace dm
