/*
 * Drives a sound through its passes with a coroutine that is replaced at each new pass. StartEvent
 * takes the parameters and repeat count, PlayFromStart draws the random offsets and sets the clip,
 * and Play runs until the clip or a stop fade ends, then starts another pass or calls Over. The
 * repeat count, offsets and fade progress live in members, not in the routine, so Resume and
 * OnEnable can continue a pass from the clip's position with a fresh routine.
 */
#include "audio/EventSource.h"

#include <algorithm>

#include "audio/AudioEvent.h"
#include "audio/AudioManager.h"
#include "audio/DebugEventSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"
#include "platform/audio/AudioClip.h"

namespace dm {

AudioSource* EventSource::Source() {
    if (AudioSource* source = m_source.Get()) return source;
    m_source = Handle<AudioSource>(GetComponent<AudioSource>());
    return m_source.Get();
}

void EventSource::StartEvent(AudioEvent* p_newEvent) {
    if (!p_newEvent) return;
    m_param = p_newEvent->GetEventParameters();
    // Counts repeats after the first pass: 2 gives three plays in all, 0 gives one.
    loopRemaining = m_param->LoopTime();
    PlayFromStart();
}

void EventSource::PlayFromStart() {
    m_playRoutine.Stop();
    m_param->SetAlea();
    if (AudioSource* source = Source()) {
        source->SetPosition(0);
        source->SetClip(m_param->Clip());
    }
    m_playRoutine = StartRoutine(Play(0));
}

TimedRoutine EventSource::Play(float p_startTime) {
    AudioSource* source = Source();
    // Parameters without a clip, such as those of an empty random group, end the event at once.
    if (!source || !source->Clip()) {
        Over();
        co_return;
    }
    m_state = EventPlayState::playing;
    float stopPourcentage = 0;
    const Meanwhile follow = [this] {
        SetPitch();
        SetVolume(0);
    };
    source->SetPosition(p_startTime);
    source->Play();
    bool firstStep = true;
    while (true) {
        if (Pourcentage() >= 1 || stopPourcentage >= 1) {
            // A finished stop fade ends the event whatever repeats are left, endless ones
            // included.
            if (loopRemaining == 0 || stopPourcentage >= 1) {
                Over();
                co_return;
            }
            // A clip that ends as soon as it plays (one the device refused) would otherwise
            // start its next pass inside this call, and the next inside that, until the stack
            // runs out: its next pass waits as a frame of play would.
            if (!firstStep) {
                // A negative count is left as it is, so it never reaches the 0 that ends the
                // event.
                if (loopRemaining > 0) --loopRemaining;
                PlayFromStart();  // replaces this routine
                co_return;
            }
        }
        firstStep = false;
        if (stopTimer > 0) {
            currentStopTime += Time::UnscaledDeltaTime();
            stopPourcentage = std::clamp(currentStopTime / stopTimer, 0.0f, 1.0f);
        }
        SetPitch();
        SetVolume(stopPourcentage);
        // A stop fade counts real time frame by frame; otherwise the fades follow the clip's
        // position, and only its end or a stop asked for changes what the routine does.
        if (stopTimer > 0) co_await NextFrame{};
        else co_await UntilEvent{[this] { return Pourcentage() >= 1 || stopTimer > 0; }, &follow};
    }
}

void EventSource::OnEnable() {
    if (m_state != EventPlayState::playing || m_playRoutine.IsRunning()) return;
    AudioSource* source = Source();
    m_playRoutine = StartRoutine(Play(source ? source->Position() : 0));
}

// Offsets are in points around a base of one half: an adjustment of 20 with a random -10 gives
// 0.6, and a stop fade at 0.25 lowers that to 0.45 before the clip's fades and the layer's volume.
void EventSource::SetVolume(float p_stopFadePourcentage) {
    if (AudioSource* source = Source())
        source->SetVolume((1 - p_stopFadePourcentage) *
                          (GetFade() * ((m_param->VolumeAdjst() + m_param->AleaVolume()) / 100 + 0.5f)) *
                          AudioManager::LayerVolume(m_layer));
}

void EventSource::SetPitch() {
    if (AudioSource* source = Source()) source->SetPitch((m_param->PitchAdjst() + m_param->AleaPitch()) / 100 + 1);
}

// Both fades multiply where they overlap: 1 s into a 3 s clip with a 2 s fade-in and a 4 s
// fade-out gives 0.5 * 0.5 = 0.25. A fade of length 0 fails its comparison, so it is never divided
// by.
float EventSource::GetFade() {
    AudioSource* source = Source();
    const float position = source ? source->Position() : 0;
    float f = 1;
    if (position < m_param->FadeIn()) f = position / m_param->FadeIn();
    if (RemainingTime() < m_param->FadeOut()) return f * (RemainingTime() / m_param->FadeOut());
    return f;
}

float EventSource::Pourcentage() {
    AudioSource* source = Source();
    AudioClip* clip = source ? source->Clip() : nullptr;
    return clip ? source->Position() / clip->Length() : 0;
}

float EventSource::RemainingTime() {
    AudioSource* source = Source();
    AudioClip* clip = source ? source->Clip() : nullptr;
    return clip ? clip->Length() - source->Position() : 0;
}

void EventSource::StopWithFadeOut(float p_timeFadeOut) {
    // Only sets the length: Play's wait ends once this is above 0, and Play then counts the fade
    // itself.
    if (p_timeFadeOut > 0 && m_state == EventPlayState::playing) stopTimer = p_timeFadeOut;
}

void EventSource::Pause() {
    if (m_state != EventPlayState::playing) return;
    // Leaving the playing state also keeps OnEnable from restarting a paused sound.
    m_state = EventPlayState::onPause;
    if (AudioSource* source = Source()) source->Pause();
    m_playRoutine.Stop();
}

void EventSource::Resume() {
    switch (m_state) {
        case EventPlayState::over:
            // Over has cleared the repeat count, so this replays the last event for a single pass.
            PlayFromStart();
            break;
        case EventPlayState::onPause: {
            AudioSource* source = Source();
            m_playRoutine = StartRoutine(Play(source ? source->Position() : 0));
            break;
        }
        case EventPlayState::playing:
            break;
    }
}

void EventSource::Over() {
    StopRoutine(m_playRoutine);
    stopTimer = 0;
    currentStopTime = 0;
    loopRemaining = 0;
    m_state = EventPlayState::over;
    if (AudioSource* source = Source()) {
        source->SetPosition(0);
        source->SetClip(nullptr);
    }
    if (AudioManager* manager = AudioManager::Instance()) manager->RemoveSource(this);
    if (!GetComponent<DebugEventSource>()) World::Destroy(Node());
}

}  // namespace dm
