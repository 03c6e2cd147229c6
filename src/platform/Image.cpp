/*
 * Names the image's settings for authored data; RegisterPlatformTypes registers the value names
 * for the enums behind `type` and `fillOrigin`.
 */
#include "platform/Image.h"

namespace dm {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("type", &Image::type)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace dm
