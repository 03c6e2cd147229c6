#pragma once
// A plain event: one clip with its repetitions, fades, volume, pitch and random ranges.
#include "audio/AudioEvent.h"
#include "platform/audio/AudioClip.h"

namespace dm {

class Audio2D : public AudioEvent {
public:
    static void Describe(TypeBuilder<Audio2D>& t) {
        t.Field("m_clip", &Audio2D::m_clip)
            .Field("m_loopCount", &Audio2D::m_loopCount, -1, 10)
            .Field("m_fadeIn", &Audio2D::m_fadeIn, 0, 10)
            .Field("m_fadeOut", &Audio2D::m_fadeOut, 0, 10)
            .Field("m_volumeAdjst", &Audio2D::m_volumeAdjst, -100, 20)
            .Field("m_pitchAdjst", &Audio2D::m_pitchAdjst, -20, 20)
            .Field("m_aleaVolumeMore", &Audio2D::m_aleaVolumeMore, 0, 30)
            .Field("m_aleaVolumeLess", &Audio2D::m_aleaVolumeLess, 0, 30)
            .Field("m_aleaPitchMore", &Audio2D::m_aleaPitchMore, 0, 20)
            .Field("m_aleaPitchLess", &Audio2D::m_aleaPitchLess, 0, 20);
    }

    // A new parameters object on every call, so two plays never share their random offsets.
    std::shared_ptr<AudioEventParameters> GetEventParameters() override;

protected:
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
};

}  // namespace dm
