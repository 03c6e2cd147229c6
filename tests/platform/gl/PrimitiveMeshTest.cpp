/*
 * Builds each primitive shape and checks its geometry triangle by triangle: extent, unit normals,
 * texture coordinates within 0 to 1 and winding.
 */
#include <gtest/gtest.h>

#include "platform/gl/PrimitiveMesh.h"

namespace dm::test {
namespace {

using M = MeshRenderer::Mesh;

TEST(PrimitiveMeshTest, ShapesAreOneUnitAcrossWithOutwardNormalsAndMatchingWinding) {
    struct Case {
        M shape;
        int sides;
        // Expected extent per axis. The prisms have corners on a circle of radius 0.5: three sides
        // reach 0.5 one way and 0.25 the other, giving 0.75, and 2 * 0.5 * sin 60° gives 0.866.
        Vec3 size;
        bool closed;
    } cases[] = {
        {M::Cube, 0, {1, 1, 1}, true},    {M::Sphere, 0, {1, 1, 1}, true},      {M::Cylinder, 0, {1, 1, 1}, true},
        {M::Prism, 6, {1, 1, 0.866f}, true}, {M::Prism, 3, {0.75f, 1, 0.866f}, true}, {M::Plane, 0, {1, 0, 1}, false},
        {M::Quad, 0, {1, 1, 0}, false},
    };
    for (auto& c : cases) {
        // Names the failing case in one number: shape value times 100 plus sides.
        SCOPED_TRACE(static_cast<int>(c.shape) * 100 + c.sides);
        PrimitiveMesh m = PrimitiveMesh::Build(c.shape, c.sides);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        Vec3 lo(1e9f), hi(-1e9f);
        for (auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
            EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
        }
        EXPECT_NEAR(glm::distance(hi - lo, c.size), 0, 2e-3f);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &d = m.vertices[m.indices[i + 2]];
            Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            // Counter-clockwise around the normal, which points away from the centre.
            EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0);
            // Flat shapes are left out because their triangles lie in the plane of the centre,
            // where this product is 0.
            if (c.closed) EXPECT_GT(glm::dot((a.position + b.position + d.position) / 3.0f - (lo + hi) * 0.5f, a.normal), 0);
        }
    }
    EXPECT_EQ(PrimitiveMesh::Build(M::Quad).vertices[0].normal, Vec3(0, 0, -1));  // faces a camera looking along +Z
    // Side counts are capped: 1000 builds the same triangles as 64.
    EXPECT_EQ(PrimitiveMesh::Build(M::Prism, 1000).indices, PrimitiveMesh::Build(M::Prism, 64).indices);
}

}  // namespace
}  // namespace dm::test
