/*
 * Registers the label's authored fields for loading by name, and works out the pixel size its
 * lines are drawn at.
 */
#include "platform/render/TextLabel3D.h"

#include "platform/ui/Text.h"

namespace dm {

void TextLabel3D::Describe(TypeBuilder<TextLabel3D>& t) {
    t.Field("text", &TextLabel3D::text)
        .Field("fontSize", &TextLabel3D::fontSize)
        .Field("alignment", &TextLabel3D::alignment)
        .Field("color", &TextLabel3D::color)
        .Field("outline", &TextLabel3D::outline)
        .Field("minPoints", &TextLabel3D::minPoints)
        .Field("sortingOrder", &TextLabel3D::sortingOrder);
}

// The interface scale is applied first, so minPoints bounds the final size.
float TextLabel3D::DrawnPixels(float pixels) const { return Text::AtLeastPoints(pixels * Text::InterfaceScale(), minPoints); }

}  // namespace dm
