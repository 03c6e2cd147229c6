/*
 * Registers Image's fields by name for its TypeBuilder; tint is not among them, being state that
 * Button sets while running.
 */
#include "platform/ui/Image.h"

namespace dm {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("imageType", &Image::type)  // "type" names the component's class
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("cropToFill", &Image::cropToFill);
}

}  // namespace dm
