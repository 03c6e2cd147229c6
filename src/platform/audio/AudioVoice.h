#pragma once
// One playing channel of an audio device: a clip, a position in seconds, play and pause, volume
// and pitch. Once a clip has played to its end the position stays at the clip's length (and the
// voice is no longer playing) until it is set again.
namespace dm {

class AudioClip;

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // Stops, and puts the position back to 0. Null silences the voice.
    virtual void SetClip(const AudioClip* clip) = 0;
    virtual const AudioClip* Clip() const = 0;
    // Clamped to 0 .. the clip's length; kept while stopped or paused, used by the next Play.
    virtual void SetPosition(float seconds) = 0;
    virtual float Position() const = 0;
    // Plays from the current position (from 0 when the clip has played to its end).
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    // Volumes below 0 play as 0; pitch is a factor on the playback rate, 0 or more.
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
};

}  // namespace dm
