/*
 * Opens and closes the settings panel and carries out its buttons. Open and Close are a pair:
 * opening pauses time and holds back the map's clicks, closing undoes both and stores the
 * settings. Volume changes go straight to the audio layers, the other settings through
 * PlayerSettings. After a change ShowValues rewrites the labels from those two places, so the
 * panel keeps no copy of a setting that could go stale.
 */
#include "menu/SettingsPanel.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "core/Loader.h"
#include "map/GameManager.h"
#include "fx/Vibration.h"
#include "core/BackKey.h"
#include "menu/PlayerSettings.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"

namespace dm {

void SettingsPanel::Describe(TypeBuilder<SettingsPanel>& t) {
    t.Field("panel", &SettingsPanel::panel)
        .Field("musicValue", &SettingsPanel::musicValue)
        .Field("soundValue", &SettingsPanel::soundValue)
        .Field("textSizeValue", &SettingsPanel::textSizeValue)
        .Field("reducedMotionValue", &SettingsPanel::reducedMotionValue)
        .Field("vibrationRow", &SettingsPanel::vibrationRow)
        .Field("vibrationValue", &SettingsPanel::vibrationValue)
        .Field("colourBlindValue", &SettingsPanel::colourBlindValue)
        .Field("volumeStep", &SettingsPanel::volumeStep, 0.01f, 1.0f)
        .Operation("Open", &SettingsPanel::Open)
        .Operation("Close", &SettingsPanel::Close)
        .Operation("Toggle", &SettingsPanel::Toggle)
        .Operation("MusicLouder", &SettingsPanel::MusicLouder)
        .Operation("MusicQuieter", &SettingsPanel::MusicQuieter)
        .Operation("SoundLouder", &SettingsPanel::SoundLouder)
        .Operation("SoundQuieter", &SettingsPanel::SoundQuieter)
        .Operation("NextTextSize", &SettingsPanel::NextTextSize)
        .Operation("ToggleReducedMotion", &SettingsPanel::ToggleReducedMotion)
        .Operation("ToggleVibration", &SettingsPanel::ToggleVibration)
        .Operation("ToggleColourBlindCues", &SettingsPanel::ToggleColourBlindCues)
        .Operation("BackToMenu", &SettingsPanel::BackToMenu);
}

void SettingsPanel::OnStart() { ShowValues(); }

void SettingsPanel::OnUpdate() {
    if (!Input::GetKeyDown("escape")) return;
    // An open panel takes the key for itself, and BackKey::Back is then not even called. With the
    // panel closed, Back is asked first, and the panel opens only when it returns false.
    if (IsOpen() || !BackKey::Back()) Toggle();
}

// A panel that goes with its scene must not leave the game standing still.
void SettingsPanel::OnDisable() {
    if (IsOpen()) Close();
}

bool SettingsPanel::IsOpen() const {
    SceneNode* p = panel.Get();
    // With no panel node this is false, so Close and OnDisable do nothing.
    return p && p->ActiveSelf();
}

void SettingsPanel::Open() {
    SceneNode* p = panel.Get();
    // A second Open must stop here: it would read the clickability that the first one had already
    // turned off, and Close would then leave the map unclickable.
    if (!p || IsOpen()) return;
    p->SetActive(true);
    Time::SetPaused(true);
    // The map's clicks go through its own ray, not the widgets: hold them while the panel shows.
    if (GameManager::HasInstance()) {
        GameManager* map = GameManager::Instance();
        _mapWasClickable = map->IsClickable();
        map->SetIsClickable(false);
    }
    ShowValues();
}

void SettingsPanel::Close() {
    // Close without a matching Open would write a stale _mapWasClickable to the map. Past this
    // check the panel handle is known to hold a node.
    if (!IsOpen()) return;
    panel.Get()->SetActive(false);
    Time::SetPaused(false);
    if (GameManager::HasInstance()) GameManager::Instance()->SetIsClickable(_mapWasClickable);
    // Store reads the values as the game holds them, so volumes set only on the audio layers are
    // kept too.
    PlayerSettings::Store();
}

void SettingsPanel::Toggle() {
    if (IsOpen()) Close();
    else Open();
}

void SettingsPanel::MusicLouder() { ChangeMusic(volumeStep); }
void SettingsPanel::MusicQuieter() { ChangeMusic(-volumeStep); }
void SettingsPanel::SoundLouder() { ChangeSound(volumeStep); }
void SettingsPanel::SoundQuieter() { ChangeSound(-volumeStep); }

void SettingsPanel::ChangeMusic(float step) {
    // The step is added to the game music's volume alone and the sum given to both music layers,
    // so they stay equal: 0.5 and a step of 0.1 give 0.6 on each.
    float v = AudioManager::LayerVolume(AudioLayers::gameMusic) + step;
    AudioManager::SetLayerVolume(AudioLayers::gameMusic, v);
    AudioManager::SetLayerVolume(AudioLayers::pauseMusic, v);
    ShowValues();
}

void SettingsPanel::ChangeSound(float step) {
    AudioManager::SetLayerVolume(AudioLayers::gameSound, AudioManager::LayerVolume(AudioLayers::gameSound) + step);
    ShowValues();
}

void SettingsPanel::NextTextSize() {
    const double now = PlayerSettings::Get(Setting::textSize);
    // The limits lie just under 1.25 and 1.5, so a stored size a little off still counts as its
    // step. 1.0 gives 1.25, 1.25 passes the first test and gives 1.5, and 1.5 passes both and
    // returns to 1.0.
    PlayerSettings::Set(Setting::textSize, now < 1.24 ? 1.25 : now < 1.49 ? 1.5 : 1.0);
    ShowValues();
}

void SettingsPanel::ToggleReducedMotion() {
    PlayerSettings::Set(Setting::reducedMotion, PlayerSettings::On(Setting::reducedMotion) ? 0 : 1);
    ShowValues();
}

void SettingsPanel::ToggleVibration() {
    PlayerSettings::Set(Setting::vibration, PlayerSettings::On(Setting::vibration) ? 0 : 1);
    ShowValues();
}

void SettingsPanel::ToggleColourBlindCues() {
    PlayerSettings::Set(Setting::colourBlindCues, PlayerSettings::On(Setting::colourBlindCues) ? 0 : 1);
    ShowValues();
}

void SettingsPanel::ShowValues() {
    auto percent = [](AudioLayers layer) {
        // Repeated float steps can end just below a whole percent: 0.6999 is rounded to 70%, where
        // a plain cast would show 69%.
        return std::to_string(static_cast<int>(std::lround(AudioManager::LayerVolume(layer) * 100))) + "%";
    };
    if (Text* t = musicValue.Get()) t->text = percent(AudioLayers::gameMusic);
    if (Text* t = soundValue.Get()) t->text = percent(AudioLayers::gameSound);
    if (Text* t = textSizeValue.Get())
        t->text = std::to_string(static_cast<int>(std::lround(PlayerSettings::Get(Setting::textSize) * 100))) + "%";
    auto onOff = [](Setting s) { return PlayerSettings::On(s) ? std::string("ON") : std::string("OFF"); };
    if (Text* t = reducedMotionValue.Get()) t->text = onOff(Setting::reducedMotion);
    if (Text* t = vibrationValue.Get()) t->text = onOff(Setting::vibration);
    if (Text* t = colourBlindValue.Get()) t->text = onOff(Setting::colourBlindCues);
    if (SceneNode* row = vibrationRow.Get()) row->SetActive(Vibration::Available());
}

// The campaign is stored on the way (the manager's LoadMenuScene); a fight played on its own has none.
void SettingsPanel::BackToMenu() {
    // Closing comes before the scene change, so time runs again and the settings are stored by
    // then; if the panel is not open, this does nothing.
    Close();
    if (GameManager::HasInstance()) GameManager::Instance()->LoadMenuScene();
    else Loader::LoadScene(Loader::Scene::MenuScene);
}

}  // namespace dm
