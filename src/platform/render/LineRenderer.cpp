/*
 * Registers the line's fields and gives bounds-checked access to its points.
 */
#include "platform/render/LineRenderer.h"

namespace dm {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("material", &LineRenderer::material)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("castShadows", &LineRenderer::castShadows);
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
    // Never grows the list: with two points, index 2 is ignored until SetPositionCount(3) makes
    // room.
    if (index >= 0 && index < PositionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    // Out of range reads as the origin, which looks the same as a real point there.
    return index >= 0 && index < PositionCount() ? positions[static_cast<std::size_t>(index)] : Vec3(0);
}

}  // namespace dm
