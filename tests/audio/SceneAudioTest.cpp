// The shipped scenes and audio events: what the player hears is what is tested.
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "ShippedScenes.h"
#include "audio/AudioManager.h"
#include "audio/EventSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/assets/SceneManager.h"
#include "platform/scene/World.h"

namespace dm::test {
namespace {

// Runs once per shipped scene, with the scene's name as the parameter. Unlike AudioTest it sets up
// no temporary assets.
class ShippedSceneAudio : public EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(ShippedSceneAudio, HasAnAudioManagerAndLoopsItsMusic) {
    ASSERT_TRUE(SceneManager::LoadNow(GetParam()));
    Tick();
    auto* manager = World::Get().FindObjectOfType<AudioManager>();
    ASSERT_NE(manager, nullptr);
    auto layer = manager->ActiveSources().find(AudioLayers::gameMusic);
    ASSERT_NE(layer, manager->ActiveSources().end());
    ASSERT_EQ(layer->second.size(), 1u);
    // The handle is copied out of the layer's list, so it can still be tested after hundreds of
    // frames have changed that list.
    Handle<EventSource> music = layer->second[0];
    ASSERT_TRUE(music);
    AudioClip* clip = music->Source()->Clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(music->Parameters()->LoopTime(), -1);
    EXPECT_EQ(music->Parameters()->FadeIn(), 0) << "a fade would dip at every repetition";
    // Also gives the position check below its meaning: in a clip longer than 5 s, a position under
    // 1 s after this many frames points to a new pass.
    EXPECT_GT(clip->Length(), 5.0f);
    // Runs the clip's length at 60 frames a second plus 30 frames, so at normal pitch the second
    // pass is about 0.5 s in.
    Tick(int(clip->Length() * 60) + 30);
    EXPECT_TRUE(music) << "still playing after the clip's end";
    EXPECT_EQ(music->State(), EventSource::EventPlayState::playing);
    EXPECT_LT(music->Source()->Position(), 1.0f) << "a new pass started";
    EXPECT_TRUE(log_.Texts(LogLevel::Warning).empty());
    EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedSceneAudio, testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

TEST_F(EngineTest, TheMusicChangesWithTheScene) {
    ASSERT_TRUE(SceneManager::LoadNow("LoadingScene"));
    Tick();
    SceneManager::LoadScene("MenuScene");
    Tick(2);
    auto musics = World::Get().FindObjectsOfType<EventSource>();
    // A surviving loading track would make this two. The count covers the whole world, not just
    // the new manager's layers.
    ASSERT_EQ(musics.size(), 1u) << "the loading music went with its scene";
    EXPECT_EQ(musics[0]->Source()->Clip()->AssetPath(), "sounds/music/menu.wav");
    ASSERT_NE(AudioManager::Instance(), nullptr) << "the new scene's manager took over";
    EXPECT_EQ(AudioManager::Instance()->ActiveSources().at(AudioLayers::gameMusic).size(), 1u);
}

TEST_F(EngineTest, EveryKeyTheGameAsksForPlaysASound) {
    SceneNode* node = World::Get().CreateNode("Audio");
    AudioManager* manager = node->AddComponent<AudioManager>();
    for (const char* key : {"fight", "select", "win", "NoMana", "CardSide", "endTurn", "attack", "heal", "trap"}) {
        // No frame runs between the plays, so each source is checked just as PlayEvent left it.
        EventSource* source = manager->PlayEvent(key);
        ASSERT_NE(source, nullptr) << key;
        EXPECT_NE(source->Source()->Clip(), nullptr) << key;
        EXPECT_EQ(source->State(), EventSource::EventPlayState::playing) << key;
        EXPECT_EQ(source->Parameters()->LoopTime(), 0) << key << " is a one-shot";
    }
    // Stricter than looking for warnings: a log line of any level fails the test.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(EngineTest, CardSideVariesAmongItsThreeSwishes) {
    SceneNode* node = World::Get().CreateNode("Audio");
    AudioManager* manager = node->AddComponent<AudioManager>();
    std::set<std::string> clips;
    // If the picks are even and independent, thirty plays miss one of three clips with a chance of
    // about 3 x (2/3)^30, roughly 0.002 percent. The set comparison would also catch an unexpected
    // fourth clip.
    for (int i = 0; i < 30; ++i) clips.insert(manager->PlayEvent("CardSide")->Source()->Clip()->AssetPath());
    EXPECT_EQ(clips, (std::set<std::string>{"sounds/CardSide1.wav", "sounds/CardSide2.wav", "sounds/CardSide3.wav"}));
}

}  // namespace
}  // namespace dm::test
