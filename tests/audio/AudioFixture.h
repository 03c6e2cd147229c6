#pragma once
// A headless engine with a throw-away assets folder: tests write clips and audio events, then put
// an audio manager in the scene. Sound goes to the simulated device.
#include <string>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "audio/AudioManager.h"
#include "audio/EventSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"

namespace dm::test {

class AudioTest : public EngineTest {
protected:
    // sounds/NAME.wav, `seconds` long (at 1000 frames a second, so lengths are exact).
    void Clip(const std::string& name, double seconds) { assets.WriteWav("sounds/" + name + ".wav", seconds); }
    // resources/AudioEvents/FILE.json, the body of an asset file.
    void Event(const std::string& file, const std::string& json) {
        assets.Write("resources/AudioEvents/" + file + ".json", json);
    }
    // A plain event of `key` on sounds/CLIP.wav with extra authored fields.
    void Plain(const std::string& key, const std::string& clip, const std::string& fields = "") {
        Event(key, R"({"type": "Audio2D", "m_eventKey": ")" + key + R"(", "m_clip": "sounds/)" + clip + R"(.wav")" +
                       (fields.empty() ? "" : ", " + fields) + "}");
    }
    AudioManager* Manager() {
        SceneNode* node = World::Get().CreateNode("Audio");
        return node->AddComponent<AudioManager>();
    }
    const std::vector<Handle<EventSource>>* Layer(AudioManager* m, AudioLayers layer) {
        auto it = m->ActiveSources().find(layer);
        return it == m->ActiveSources().end() ? nullptr : &it->second;
    }
    static float Volume(const Handle<EventSource>& s) { return s->Source()->Volume(); }
    static float Position(const Handle<EventSource>& s) { return s->Source()->Position(); }

    TempAssets assets;
};

}  // namespace dm::test
