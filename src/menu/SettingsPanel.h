#pragma once
// The settings panel of the map and the fight: music and sound volume, the game's speed (a
// GameSpeedControl in the panel) and a way back to the menu. Escape or the gear opens it; the
// game stands still behind it. The values are kept (PlayerSettings) when it closes.
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"

namespace dm {

class SettingsPanel : public NodeBehaviour {
public:
    SettingsPanel() { SetProcessing(Processing::kOnInput); }
    Handle<SceneNode> panel;
    Handle<Text> musicValue;
    Handle<Text> soundValue;
    Handle<Text> textSizeValue;       // 100%, 125% or 150%
    Handle<Text> reducedMotionValue;  // ON or OFF
    Handle<SceneNode> vibrationRow;   // shown where the device can vibrate
    Handle<Text> vibrationValue;
    Handle<Text> colourBlindValue;  // ON or OFF
    float volumeStep = 0.1f;

    void Open();
    void Close();
    void Toggle();
    void MusicLouder();
    void MusicQuieter();
    void SoundLouder();
    void SoundQuieter();
    // The player's text size, the next of 100%, 125% and 150% (after 150%, 100% again).
    void NextTextSize();
    void ToggleReducedMotion();
    void ToggleVibration();
    void ToggleColourBlindCues();
    void BackToMenu();
    bool IsOpen() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<SettingsPanel>& t);

private:
    void ChangeMusic(float step);
    void ChangeSound(float step);
    void ShowValues();

    bool _mapWasClickable = false;
};

}  // namespace dm
