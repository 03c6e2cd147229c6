#pragma once
// An authored wobble of a node: up to three sine oscillations of its position and three of its
// rotation (degrees), faded in over blendInDuration, held for shakeDuration, faded out over
// blendOutDuration.
#include "platform/assets/DataAsset.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Shake : public DataAsset {
public:
    // How the offsets are turned before they are applied to the node.
    enum class spaceType { local = 0, global = 1, parent = 2 };

    struct OscilationAxis {
        float amplitude = 0;  // scene units, or degrees for a rotation axis
        float frequency = 0;  // radians per second: sin(frequency * seconds)

        OscilationAxis() = default;
        OscilationAxis(float p_amplitude, float p_frequency) : amplitude(p_amplitude), frequency(p_frequency) {}
        float Amplitude() const { return amplitude; }
        void SetAmplitude(float a) { amplitude = a; }
        float Frequency() const { return frequency; }
        void SetFrequency(float f) { frequency = f; }
        static void Describe(RecordBuilder<OscilationAxis>& r);
    };

    spaceType space = spaceType::local;
    float shakeDuration = 1.0f;
    float blendInDuration = 0.1f;
    float blendOutDuration = 0.2f;
    OscilationAxis OscilationX;
    OscilationAxis OscilationY;
    OscilationAxis OscilationZ;
    OscilationAxis OscilationRotX;
    OscilationAxis OscilationRotY;
    OscilationAxis OscilationRotZ;

    float TotalTime() const { return blendOutDuration + blendInDuration + shakeDuration; }

    static void Describe(TypeBuilder<Shake>& t);
};

}  // namespace dm
