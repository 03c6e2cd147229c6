/*
 * Works out the size a text is drawn at from its laid-out size, the smallest size allowed and the
 * screen's pixels per point.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace dm {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("alignment", &Text::alignment)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("shadow", &Text::shadow)
        .Field("minPoints", &Text::minPoints)
        .Field("hideBelowMin", &Text::hideBelowMin);
}

float Text::AtLeastPoints(float pixels, float points) { return std::max(pixels, points * Screen::PixelsPerPoint()); }

// The text's own minimum wins when above 0. With 12 points at 2 pixels per point, 18 pixels become
// 24, or 0 with hideBelowMin.
float Text::DrawnPixels(float pixels, float canvasMinPoints) const {
    const float least = AtLeastPoints(0, minPoints > 0 ? minPoints : canvasMinPoints);
    if (pixels >= least) return pixels;
    return hideBelowMin ? 0.0f : least;
}

void Text::SetInterfaceScale(float scale) { interfaceScale_ = std::clamp(scale, 0.5f, 3.0f); }

}  // namespace dm
