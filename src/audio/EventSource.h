#pragma once
// Plays one audio event on the AudioSource of its node: repeats it, applies its fades and random
// variation every frame, pauses, resumes and fades out in real time, and when it is over leaves
// its layer and destroys its node.
#include <memory>

#include "audio/AudioEventParameters.h"
#include "audio/AudioLayers.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/Object.h"

namespace dm {

class AudioEvent;

class EventSource : public NodeBehaviour {
public:
    enum class EventPlayState { playing = 0, onPause = 1, over = 2 };

    EventPlayState State() const { return m_state; }
    void SetState(EventPlayState state) { m_state = state; }
    // The audio source on this node (looked up while none is cached).
    AudioSource* Source();
    void SetSource(AudioSource* source) { m_source = Handle<AudioSource>(source); }
    const std::shared_ptr<AudioEventParameters>& Parameters() const { return m_param; }
    // The layer whose player volume this source follows.
    void SetLayer(AudioLayers layer) { m_layer = layer; }

    void StartEvent(AudioEvent* p_newEvent);
    // Plays the current event again from 0 with new random offsets.
    void PlayFromStart();
    void Pause();
    void Resume();
    // Lowers the volume to 0 over this many real seconds, then ends; ignored unless playing.
    void StopWithFadeOut(float p_timeFadeOut);

    // Position over the clip's length; 0 without a clip.
    float Pourcentage();
    // Seconds left in the clip; 0 without a clip.
    float RemainingTime();
    bool IsReadyToPlay() const { return m_state == EventPlayState::over; }

    // Switching the node off stops the play routine and pauses the sound; switching it on again
    // carries on from where it was, so the play (and a fade-out) can still end.
    void OnEnable() override;

protected:
    float stopTimer = 0;        // length of the stop fade under way; 0 when none
    float currentStopTime = 0;  // real seconds elapsed in it
    int loopRemaining = 0;      // repetitions still to play; negative means endless

private:
    TimedRoutine Play(float p_startTime = 0);
    void SetVolume(float p_stopFadePourcentage = 0);
    void SetPitch();
    float GetFade();
    void Over();

    std::shared_ptr<AudioEventParameters> m_param = std::make_shared<AudioEventParameters>();
    EventPlayState m_state = EventPlayState::over;
    AudioLayers m_layer = AudioLayers::gameSound;
    Handle<AudioSource> m_source;
    RoutineHandle m_playRoutine;
};

}  // namespace dm
