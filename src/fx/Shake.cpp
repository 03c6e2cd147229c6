/*
 * Describes a shake's timings, space and six axes as named fields; ShakeManager does the playing.
 * Each axis is a record with its own description, and RegisterFxTypes registers the space enum and
 * that record before Shake itself.
 */
#include "fx/Shake.h"

namespace dm {

void Shake::OscilationAxis::Describe(RecordBuilder<OscilationAxis>& r) {
    r.Field("amplitude", &OscilationAxis::amplitude).Field("frequency", &OscilationAxis::frequency);
}

void Shake::Describe(TypeBuilder<Shake>& t) {
    t.Field("space", &Shake::space)
        .Field("shakeDuration", &Shake::shakeDuration)
        .Field("blendInDuration", &Shake::blendInDuration)
        .Field("blendOutDuration", &Shake::blendOutDuration)
        .Field("OscilationX", &Shake::OscilationX)
        .Field("OscilationY", &Shake::OscilationY)
        .Field("OscilationZ", &Shake::OscilationZ)
        .Field("OscilationRotX", &Shake::OscilationRotX)
        .Field("OscilationRotY", &Shake::OscilationRotY)
        .Field("OscilationRotZ", &Shake::OscilationRotZ);
}

}  // namespace dm
