#pragma once
// The single entry point for sound: loads every event of the resource folder "AudioEvents" and
// plays them by key, each on a new event source, grouped by layer.
#include <map>
#include <string>
#include <vector>

#include "audio/AudioLayers.h"
#include "core/Singleton.h"

namespace dm {

class AudioEvent;
class EventSource;

class AudioManager : public Singleton<AudioManager> {
public:
    using Layers = std::map<AudioLayers, std::vector<Handle<EventSource>>>;

    void OnCreate() override;

    // Plays the first event with this key on a new source of the layer; null (with a warning)
    // when no event has the key. The source is only valid during this frame.
    EventSource* PlayEvent(const std::string& p_eventKey, AudioLayers p_layer = AudioLayers::gameSound);
    void RemoveSource(EventSource* p_source);
    void FadeOutLayer(AudioLayers p_layer, float p_timeFadeOut);
    void PauseLayer(AudioLayers p_layer);
    void ResumeLayer(AudioLayers p_layer);

    const Layers& ActiveSources() const { return m_activeSources; }
    void SetActiveSources(Layers sources) { m_activeSources = std::move(sources); }
    const std::vector<AudioEvent*>& AudioEvents() const { return m_audioEvents; }

    // The player's volume of a layer, 0 to 1, kept for the run (the settings panel's sliders).
    static float LayerVolume(AudioLayers p_layer);
    static void SetLayerVolume(AudioLayers p_layer, float p_volume);
    static void ResetLayerVolumes() { layerVolumes.clear(); }

private:
    void LoadAudioEvents();
    void AddSourceToLayer(EventSource* p_source, AudioLayers p_layer);
    EventSource* GetSource();
    EventSource* CreateSource();
    // The layer's sources as they are now: a source may leave the list while the walk goes on.
    std::vector<EventSource*> Snapshot(AudioLayers p_layer) const;

    std::vector<AudioEvent*> m_audioEvents;
    Layers m_activeSources;
    static inline std::map<AudioLayers, float> layerVolumes;
};

}  // namespace dm
