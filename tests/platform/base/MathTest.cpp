#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/Math.h"

namespace dm::test {
namespace {

// Euler angles turn about Y, then X, then Z, and read back as the same turn.
TEST(MathTest, EulerAnglesTurnYThenXThenZAndReadBack) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 0, 0}, {0, 0, -45}, {10, 20, 30}, {-80, 170, 5}, {0, -0.0f, 0}};
    for (const Vec3& d : cases) {
        const Vec3 r = glm::radians(d);
        const Quat expected = glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
                              glm::angleAxis(r.z, Vec3(0, 0, 1));
        const Quat q = EulerDegrees(d);
        EXPECT_NEAR(std::fabs(glm::dot(q, expected)), 1.0f, 1e-6f) << d.x << " " << d.y << " " << d.z;
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        // Read back within [0, 360): the same turn.
        EXPECT_NEAR(std::fabs(glm::dot(EulerDegrees(ToEulerDegrees(q)), q)), 1.0f, 1e-6f) << d.x << " " << d.y << " " << d.z;
    }
}

// A turn about Y alone takes a shorter way than the product of the three half-angle turns, and
// must give that product's bits, the signs of its zeros included: a rotation that differs only
// there reads as a node moved.
TEST(MathTest, ATurnAboutYAloneIsTheFullProductToTheBit) {
    auto bits = [](const Quat& q) {
        std::uint32_t b[4];
        std::memcpy(b, &q, sizeof b);
        return std::vector<std::uint32_t>(b, b + 4);
    };
    for (float x : {0.0f, -0.0f})
        for (float z : {0.0f, -0.0f})
            for (float y : {-721.5f, -180.0f, -90.0f, -30.0f, -1e-30f, 1e-30f, 0.5f, 45.0f, 90.0f, 135.0f, 180.0f,
                            270.0f, 359.0f, 12345.6f}) {
                const Vec3 h = glm::radians(Vec3(x, y, z)) * 0.5f;
                float sy, cy;
                SinCos(h.y, sy, cy);
                const float sx = h.x, cx = 1, sz = h.z, cz = 1;  // SinCos of a zero
                const Quat product(cx * cy * cz + sx * sy * sz, sx * cy * cz + cx * sy * sz,
                                   cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz);
                EXPECT_EQ(bits(EulerDegrees({x, y, z})), bits(product)) << x << " " << y << " " << z;
            }
}

// The nearest float to the true sine and cosine (a long double's, rounded), across the scales
// of angles a game turns by and at the floats around quarter turns, where the rest after taking
// the quarter turns away is smallest.
TEST(MathTest, SinCosIsTheNearestFloat) {
    auto expectNearest = [](float a) {
        float s, c;
        SinCos(a, s, c);
        EXPECT_EQ(s, static_cast<float>(std::sin(static_cast<long double>(a)))) << a;
        EXPECT_EQ(c, static_cast<float>(std::cos(static_cast<long double>(a)))) << a;
    };
    for (float scale : {1e-20f, 1e-3f, 0.785f, 1.0f, 3.3f, 100.0f, 4000.0f, 65535.0f})
        for (int i = -1000; i <= 1000; ++i) expectNearest(scale * static_cast<float>(i) / 1000.0f * 0.987654f);
    for (int quarter = -41000; quarter <= 41000; quarter += 97) {
        float a = static_cast<float>(quarter * 1.5707963267948966);
        for (int step = 0; step < 3; ++step, a = std::nextafter(a, 1e9f)) expectNearest(a);
    }
}

TEST(MathTest, SinCosKeepsTheSignOfZeroAndLeavesTheRestToTheCLibrary) {
    float s, c;
    SinCos(-0.0f, s, c);
    EXPECT_TRUE(s == 0 && std::signbit(s));
    EXPECT_EQ(c, 1.0f);
    for (float a : {1e6f, -3e7f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SinCos(a, s, c);
        EXPECT_TRUE(s == std::sin(a) || (std::isnan(s) && std::isnan(std::sin(a)))) << a;
        EXPECT_TRUE(c == std::cos(a) || (std::isnan(c) && std::isnan(std::cos(a)))) << a;
    }
}

}  // namespace
}  // namespace dm::test
