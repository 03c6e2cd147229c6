/*
 * Turns a line's points into camera-facing quads in three passes: points to world space with their
 * distance along the line, then a sideways vector and a 0 to 1 position for each point, then one
 * quad for each segment. Fewer than two points give no quads.
 */
#include "platform/gl/LineBand.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneNode.h"

namespace dm {

std::vector<BatchVertex> LineBand::Build(const LineRenderer& line, const Vec3& viewer, bool orthographic,
                                         const Rgba& tint) {
    std::vector<BatchVertex> out;
    const std::size_t n = line.positions.size();
    if (n < 2) return out;
    std::vector<Vec3> p(n);
    for (std::size_t i = 0; i < n; ++i)
        p[i] = line.useWorldSpace || !line.Node() ? line.positions[i] : line.Node()->TransformPoint(line.positions[i]);
    std::vector<float> along(n, 0);
    // Distance, not point count, drives width, colour and u: points at 0, 1 and 4 get t = 0, 0.25
    // and 1.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(p[i] - p[i - 1]);
    float total = along[n - 1];

    std::vector<Vec3> side(n);
    std::vector<float> t(n);
    for (std::size_t i = 0; i < n; ++i) {
        // An inner point takes the direction between its two neighbours, so both segments meeting
        // there bend evenly; the ends use their single segment.
        Vec3 dir = p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0];
        Vec3 toViewer = orthographic ? -viewer : viewer - p[i];
        Vec3 s = glm::cross(dir, toViewer);
        float len = glm::length(s);
        // Seen end-on, a segment has no side to face the camera with: keep the previous one.
        side[i] = len > 1e-8f ? s / len : (i > 0 ? side[i - 1] : Vec3(0, 1, 0));
        t[i] = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        side[i] *= Lerp(line.startWidth, line.endWidth, t[i]) * 0.5f;
    }
    auto color = [&](float f) {
        return Rgba::Lerp(line.startColor, line.endColor, f) * tint;
    };
    out.reserve((n - 1) * 4);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Rgba c0 = color(t[i]), c1 = color(t[i + 1]);
        // Neighbouring quads reuse the same two corners at their shared point, which leaves no gap
        // at a bend. Corners go round the outline, as the batch's two triangles expect.
        out.push_back({p[i] - side[i], {t[i], 1}, c0});
        out.push_back({p[i + 1] - side[i + 1], {t[i + 1], 1}, c1});
        out.push_back({p[i + 1] + side[i + 1], {t[i + 1], 0}, c1});
        out.push_back({p[i] + side[i], {t[i], 0}, c0});
    }
    return out;
}

}  // namespace dm
