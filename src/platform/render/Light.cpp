#include "platform/render/Light.h"

namespace dm {

void Light::Describe(TypeBuilder<Light>& t) {
    t.Field("lightType", &Light::type)  // "type" names the component's class
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

}  // namespace dm
