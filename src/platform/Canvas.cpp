/*
 * Names the canvas's settings for authored data; `renderMode` is an enum, and
 * RegisterPlatformTypes registers the names its values go by.
 */
#include "platform/Canvas.h"

namespace dm {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("worldSize", &Canvas::worldSize)
        .Field("pixelsPerUnit", &Canvas::pixelsPerUnit)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("worldPointerEvents", &Canvas::worldPointerEvents);
}

}  // namespace dm
