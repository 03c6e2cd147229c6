#pragma once
// A curve through keys, cubic Hermite between neighbours; constant beyond the first and last key.
#include <vector>

#include "platform/object/TypeRegistry.h"

namespace dm {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    static void Describe(RecordBuilder<Keyframe>& r);
};

struct AnimationCurve {
    std::vector<Keyframe> keys;  // in increasing time
    static void Describe(RecordBuilder<AnimationCurve>& r);

    float Evaluate(float time) const;
};

}  // namespace dm
