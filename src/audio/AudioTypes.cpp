/*
 * Registers the audio types by name with the type registry and ties the layer volumes to the
 * engine's reset.
 */
#include "audio/AudioTypes.h"

#include "audio/Audio2D.h"
#include "audio/Audio3D.h"
#include "audio/AudioLayers.h"
#include "audio/AudioManager.h"
#include "audio/AudioRandomGroup.h"
#include "audio/DebugEventSource.h"
#include "audio/EventSource.h"
#include "audio/SceneMusic.h"
#include "platform/Engine.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

void RegisterAudioTypes() {
    // The volumes are static and outlive any manager, so they need clearing separately.
    Engine::Get().AddResetHook(&AudioManager::ResetLayerVolumes);
    // These numbers must match the values in AudioLayers.
    TypeRegistry::RegisterEnum<AudioLayers>({{"gameSound", 0}, {"gameMusic", 1}, {"pauseMusic", 2}});
    // Bases precede derived types here: AudioEvent, then Audio2D, then Audio3D.
    TypeRegistry::Register<AudioEvent, DataAsset>("AudioEvent");
    TypeRegistry::Register<Audio2D, AudioEvent>("Audio2D");
    TypeRegistry::Register<Audio3D, Audio2D>("Audio3D");
    TypeRegistry::Register<AudioRandomGroup, AudioEvent>("AudioRandomGroup");
    TypeRegistry::Register<AudioManager, NodeBehaviour>("AudioManager");
    TypeRegistry::Register<EventSource, NodeBehaviour>("EventSource");
    TypeRegistry::Register<DebugEventSource, EventSource>("DebugEventSource");
    TypeRegistry::Register<SceneMusic, NodeBehaviour>("SceneMusic");
}

}  // namespace dm
