/*
 * Finds events by key and plays each on a node of its own, listed under a layer. PlayEvent creates
 * the source, lists it, then starts it; the source calls RemoveSource when it is over. Layer-wide
 * calls walk a copy of the list, while layer volumes sit in a static map that sources read as they
 * play.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/AudioEvent.h"
#include "audio/EventSource.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace dm {

void AudioManager::OnCreate() {
    Singleton<AudioManager>::OnCreate();
    LoadAudioEvents();
}

void AudioManager::LoadAudioEvents() {
    m_audioEvents = Resources::LoadAll<AudioEvent>("AudioEvents");
    // An empty result only warns; PlayEvent then finds no key and returns null.
    if (m_audioEvents.empty()) Log::Warning("Fail to load AudioEvents on resources");
}

EventSource* AudioManager::PlayEvent(const std::string& p_eventKey, AudioLayers p_layer) {
    auto found = std::find_if(m_audioEvents.begin(), m_audioEvents.end(),
                              [&](AudioEvent* e) { return e->EventKey() == p_eventKey; });
    if (found == m_audioEvents.end()) {
        Log::Warning(p_eventKey + " audio event not found");
        return nullptr;
    }
    EventSource* source = GetSource();
    // Listed before it starts: the volume depends on the layer, and a source that ends at once
    // must already be in the list it leaves.
    AddSourceToLayer(source, p_layer);
    source->StartEvent(*found);
    return source;
}

EventSource* AudioManager::GetSource() { return CreateSource(); }

EventSource* AudioManager::CreateSource() {
    SceneNode* node = World::Get().CreateNode("AudioSourceEvent");
    node->AddComponent<AudioSource>();
    return node->AddComponent<EventSource>();
}

float AudioManager::LayerVolume(AudioLayers p_layer) {
    auto it = layerVolumes.find(p_layer);
    // Uses find because operator[] would insert 0 and mute a layer that was never set.
    return it == layerVolumes.end() ? 1.0f : it->second;
}

void AudioManager::SetLayerVolume(AudioLayers p_layer, float p_volume) { layerVolumes[p_layer] = std::clamp(p_volume, 0.0f, 1.0f); }

void AudioManager::AddSourceToLayer(EventSource* p_source, AudioLayers p_layer) {
    p_source->SetLayer(p_layer);
    m_activeSources[p_layer].push_back(Handle<EventSource>(p_source));
}

void AudioManager::RemoveSource(EventSource* p_source) {
    if (!p_source) return;
    for (auto& [layer, sources] : m_activeSources) {
        auto it = std::find_if(sources.begin(), sources.end(),
                               [&](const Handle<EventSource>& s) { return s.Id() == p_source->GetInstanceID(); });
        // The first match ends the search, so the erased iterator is not used again.
        if (it != sources.end()) {
            sources.erase(it);
            return;
        }
    }
}

std::vector<EventSource*> AudioManager::Snapshot(AudioLayers p_layer) const {
    std::vector<EventSource*> out;
    auto it = m_activeSources.find(p_layer);
    if (it == m_activeSources.end()) return out;
    // Handles that no longer resolve are left out of the copy but stay in the layer's list.
    for (const Handle<EventSource>& s : it->second)
        if (s) out.push_back(s.Get());
    return out;
}

void AudioManager::FadeOutLayer(AudioLayers p_layer, float p_timeFadeOut) {
    // This only starts the fades; each source leaves its layer later, when its own routine ends.
    for (EventSource* s : Snapshot(p_layer)) s->StopWithFadeOut(p_timeFadeOut);
}

void AudioManager::PauseLayer(AudioLayers p_layer) {
    for (EventSource* s : Snapshot(p_layer)) s->Pause();
}

void AudioManager::ResumeLayer(AudioLayers p_layer) {
    for (EventSource* s : Snapshot(p_layer)) s->Resume();
}

}  // namespace dm
