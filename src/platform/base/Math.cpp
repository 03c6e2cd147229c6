/*
 * Blends colours, turns rotations back into angles and folds time back and forth, without shared
 * state.
 */
#include "platform/base/Math.h"

#include <cmath>

namespace dm {

Rgba Rgba::Lerp(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vec3 ToEulerDegrees(const Quat& q) {
    // Inverse of EulerDegrees (Y * X * Z order).
    Mat4 m = glm::mat4_cast(glm::normalize(q));
    // Rounding can push the sine just past 1, where asin would give NaN.
    float sx = -m[2][1];
    sx = sx < -1 ? -1 : (sx > 1 ? 1 : sx);
    float x = std::asin(sx), y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, Y and Z turn about the same axis, so Y takes the whole
        // turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    Vec3 deg = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0) deg[i] += 360.0f;
    return deg;
}

float PingPong(double t) { return static_cast<float>(1.0 - std::fabs(std::fmod(t, 2.0) - 1.0)); }

}  // namespace dm
