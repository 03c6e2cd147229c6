#pragma once
// Value types shared by the whole game: vectors, rotations and colours.
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace dm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A colour of four floats in 0..1.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Rgba&) const = default;
    static Rgba Lerp(const Rgba& a, const Rgba& b, float t);
    // Channel by channel, as a tint applies.
    Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// Sine and cosine of `radians` at once, rounded to the nearest float but in the rarest cases
// (the C library's are a bit off in one or two cases in a hundred), the same on every platform,
// and inline: every rotation a script sets waits for them. Angles of 65,536 radians and beyond,
// infinities and NaN go to the C library.
inline void SinCos(float radians, float& sine, float& cosine) {
    if (radians == 0) {  // keeps the sign: sin -0 is -0
        sine = radians;
        cosine = 1;
        return;
    }
    if (!(std::fabs(radians) < 65536.0f)) {
        sine = std::sin(radians);
        cosine = std::cos(radians);
        return;
    }
    // The nearest quarter turn (rounded by adding and taking away 1.5 * 2^52), then the rest
    // from it, in double: pi/2 is split in two, the first part short enough that its products
    // with the quarter turns are exact.
    const double x = radians;
    const double quarter = (x * 0.63661977236758134308 + 0x1.8p52) - 0x1.8p52;
    constexpr double halfPiHigh = 1.57079632673412561417;  // pi/2 to 33 bits
    constexpr double halfPiLow = 6.07710050650619224932e-11;
    const double r = (x - quarter * halfPiHigh) - quarter * halfPiLow;
    // Taylor series to r^13 and r^14 (|r| <= pi/4: far closer than a float's last bit), summed
    // in pairs so fewer of the terms wait on each other.
    const double z = r * r, z2 = z * z, z4 = z2 * z2;
    const double s = r + r * z * ((-1.0 / 6 + z * (1.0 / 120)) + z2 * (-1.0 / 5040 + z * (1.0 / 362880)) +
                                  z4 * (-1.0 / 39916800 + z * (1.0 / 6227020800)));
    const double c = (1.0 - z * 0.5) + z2 * (1.0 / 24 - z * (1.0 / 720)) +
                     z4 * ((1.0 / 40320 - z * (1.0 / 3628800)) + z2 * (1.0 / 479001600 - z * (1.0 / 87178291200)));
    switch (static_cast<int>(quarter) & 3) {
        case 0: sine = static_cast<float>(s), cosine = static_cast<float>(c); break;
        case 1: sine = static_cast<float>(c), cosine = static_cast<float>(-s); break;
        case 2: sine = static_cast<float>(-s), cosine = static_cast<float>(-c); break;
        default: sine = static_cast<float>(-c), cosine = static_cast<float>(s); break;
    }
}

// Rotation from Euler angles in degrees (applied Z, then X, then Y, as scene authors expect:
// yaw around Y last).
inline Quat EulerDegrees(const Vec3& d) {
    // Inline: it is on the path of every rotation a script sets, and a call returns a rotation in
    // two halves that the caller must stitch back together.
    // The product Y * X * Z of the three half-angle rotations, written out (a product of unit
    // rotations is one). Most turns are about one axis: the others cost nothing.
    const Vec3 h = glm::radians(d) * 0.5f;
    float sx, cx, sy, cy, sz, cz;
    if (h.x == 0 && h.z == 0) {
        // About Y alone: the product below with cx = cz = 1 and sx, sz the zeros, to the bit.
        SinCos(h.y, sy, cy);
        return Quat(cy, h.x * cy + sy * h.z, sy, cy * h.z - h.x * sy);
    }
    SinCos(h.x, sx, cx);
    SinCos(h.y, sy, cy);
    SinCos(h.z, sz, cz);
    return Quat(cx * cy * cz + sx * sy * sz, sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
                cx * cy * sz - sx * sy * cz);
}
Vec3 ToEulerDegrees(const Quat& q);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// `t` seconds folded into 0..1 and back: rises during one second, falls during the next.
float PingPong(double t);

}  // namespace dm
