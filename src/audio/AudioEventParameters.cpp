/*
 * Stores one play's settings and draws its random volume and pitch offsets; both stay at 0 after
 * construction until SetAlea or a setter changes them.
 */
#include "audio/AudioEventParameters.h"

#include "platform/base/Random.h"

namespace dm {

AudioEventParameters::AudioEventParameters(AudioClip* p_clip, int p_loopCount, float p_fadeIn, float p_fadeOut,
                                           float p_volumeAdjst, float p_pitchAdjst, float p_aleaVolumeMore,
                                           float p_aleaVolumeLess, float p_aleaPitchMore, float p_aleaPitchLess)
    : m_clip(p_clip),
      m_loopCount(p_loopCount),
      m_fadeIn(p_fadeIn),
      m_fadeOut(p_fadeOut),
      m_volumeAdjst(p_volumeAdjst),
      m_pitchAdjst(p_pitchAdjst),
      m_aleaVolumeMore(p_aleaVolumeMore),
      m_aleaVolumeLess(p_aleaVolumeLess),
      m_aleaPitchMore(p_aleaPitchMore),
      m_aleaPitchLess(p_aleaPitchLess) {}

void AudioEventParameters::SetAlea() {
    SetAleaVolume();
    SetAleaPitch();
}

// The lower bound is negated, so a positive Less value reaches downwards: Less 10 and More 5 draw
// between -10 and 5.
void AudioEventParameters::SetAleaVolume() { m_aleaVolume = Random::Range(-m_aleaVolumeLess, m_aleaVolumeMore); }

void AudioEventParameters::SetAleaPitch() { m_aleaPitch = Random::Range(-m_aleaPitchLess, m_aleaPitchMore); }

}  // namespace dm
