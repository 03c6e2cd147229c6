#pragma once
// The primitive shapes mesh renderers draw, centred on the origin and one unit across:
//   Cube      1 x 1 x 1, flat faces
//   Sphere    diameter 1, smooth
//   Cylinder  diameter 1, height 1 along Y, smooth side, flat caps
//   Plane     1 x 1 in XZ, facing +Y
//   Quad      1 x 1 in XY, facing -Z (towards a camera looking along +Z)
//   Prism     `sides` flat faces (3 to 64) around Y, corner radius 0.5, height 1: a map tile
// Triangles wind counter-clockwise around their outward normal (right-hand rule); texture
// coordinate v = 0 is a picture's top row.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/MeshRenderer.h"

namespace dm {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

class PrimitiveMesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    static PrimitiveMesh Build(MeshRenderer::Mesh shape, int sides = 6);

private:
    void Triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void Quad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);
    void Box();
    void Sphere(int segments, int rings);
    void Tube(int sides, bool smooth);
    // Triangles are built corner by corner; corners that are the same vertex become one, so
    // each is shaded once.
    void ShareVertices();
};

}  // namespace dm
