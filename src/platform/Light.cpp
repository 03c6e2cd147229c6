/*
 * Names the light's kind, colour, strength and range for authored data.
 */
#include "platform/Light.h"

namespace dm {

void Light::Describe(TypeBuilder<Light>& t) {
    t.Field("type", &Light::type).Field("color", &Light::color).Field("intensity", &Light::intensity).Field(
        "range", &Light::range);
}

}  // namespace dm
