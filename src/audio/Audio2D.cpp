/*
 * Packs the fields of a plain audio event into playback parameters.
 */
#include "audio/Audio2D.h"

#include "platform/audio/AudioClip.h"

namespace dm {

std::shared_ptr<AudioEventParameters> Audio2D::GetEventParameters() {
    // Arguments go by position and the last eight are all floats, so a swapped pair would still
    // compile.
    return std::make_shared<AudioEventParameters>(m_clip, m_loopCount, m_fadeIn, m_fadeOut, m_volumeAdjst,
                                                  m_pitchAdjst, m_aleaVolumeMore, m_aleaVolumeLess, m_aleaPitchMore,
                                                  m_aleaPitchLess);
}

}  // namespace dm
