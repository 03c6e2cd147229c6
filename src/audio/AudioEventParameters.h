#pragma once
// The playback parameters of one play of an audio event: the clip, repetitions, fades, volume
// and pitch offsets, the random ranges, and the random offsets drawn for the current pass.
namespace dm {

class AudioClip;

class AudioEventParameters {
public:
    AudioEventParameters() = default;
    explicit AudioEventParameters(AudioClip* p_clip, int p_loopCount = 0, float p_fadeIn = 0, float p_fadeOut = 0,
                                  float p_volumeAdjst = 0, float p_pitchAdjst = 0, float p_aleaVolumeMore = 0,
                                  float p_aleaVolumeLess = 0, float p_aleaPitchMore = 0, float p_aleaPitchLess = 0);

    AudioClip* Clip() const { return m_clip; }
    void SetClip(AudioClip* clip) { m_clip = clip; }
    int LoopTime() const { return m_loopCount; }
    void SetLoopTime(int loopCount) { m_loopCount = loopCount; }
    float FadeIn() const { return m_fadeIn; }
    void SetFadeIn(float seconds) { m_fadeIn = seconds; }
    float FadeOut() const { return m_fadeOut; }
    void SetFadeOut(float seconds) { m_fadeOut = seconds; }
    float VolumeAdjst() const { return m_volumeAdjst; }
    void SetVolumeAdjst(float points) { m_volumeAdjst = points; }
    float PitchAdjst() const { return m_pitchAdjst; }
    void SetPitchAdjst(float percent) { m_pitchAdjst = percent; }
    float AleaVolume() const { return m_aleaVolume; }
    void SetAleaVolume(float points) { m_aleaVolume = points; }
    float AleaPitch() const { return m_aleaPitch; }
    void SetAleaPitch(float percent) { m_aleaPitch = percent; }

    // Draws new random offsets from the shared generator: the volume's, then the pitch's.
    void SetAlea();

    bool operator==(const AudioEventParameters&) const = default;

private:
    void SetAleaVolume();
    void SetAleaPitch();

    AudioClip* m_clip = nullptr;
    int m_loopCount = 0;
    float m_fadeIn = 0;
    float m_fadeOut = 0;
    float m_volumeAdjst = 0;
    float m_pitchAdjst = 0;
    float m_aleaVolumeMore = 0;
    float m_aleaVolumeLess = 0;
    float m_aleaPitchMore = 0;
    float m_aleaPitchLess = 0;
    float m_aleaVolume = 0;
    float m_aleaPitch = 0;
};

}  // namespace dm
