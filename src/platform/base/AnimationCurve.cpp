/*
 * Registers the fields of keys and curves with the record builder, and evaluates a curve from the
 * two keys around the given time.
 */
#include "platform/base/AnimationCurve.h"

namespace dm {

void Keyframe::Describe(RecordBuilder<Keyframe>& r) {
    r.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(RecordBuilder<AnimationCurve>& r) { r.Field("keys", &AnimationCurve::keys); }

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    // Hermite weights: at t = 0 only h00 is 1, at t = 1 only h01. Tangents are slopes per unit of
    // time, so span scales them to the 0..1 range of t.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace dm
