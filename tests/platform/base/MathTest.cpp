#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dm::test
