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

// Rotation from Euler angles in degrees (applied Z, then X, then Y, as scene authors expect:
// yaw around Y last).
inline Quat EulerDegrees(const Vec3& d) {
    // Inline: it is on the path of every rotation a script sets, and a call returns a rotation in
    // two halves that the caller must stitch back together.
    // The product Y * X * Z of the three half-angle rotations, written out (a product of unit
    // rotations is one).
    // Most turns are about one axis: the others cost nothing (sin ±0 is ±0).
    auto sinCos = [](float a, float& sine, float& cosine) {
        sine = a == 0 ? a : std::sin(a);
        cosine = a == 0 ? 1.0f : std::cos(a);
    };
    const Vec3 h = glm::radians(d) * 0.5f;
    float sx, cx, sy, cy, sz, cz;
    sinCos(h.x, sx, cx);
    sinCos(h.y, sy, cy);
    sinCos(h.z, sz, cz);
    return Quat(cx * cy * cz + sx * sy * sz, sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
                cx * cy * sz - sx * sy * cz);
}
Vec3 ToEulerDegrees(const Quat& q);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// `t` seconds folded into 0..1 and back: rises during one second, falls during the next.
float PingPong(double t);

}  // namespace dm
