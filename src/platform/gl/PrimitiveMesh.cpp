/*
 * Builds each shape as loose triangles, then merges equal corners into an indexed mesh. Build
 * picks the shape's generator; the generators work through Quad and Triangle, which append three
 * fresh vertices at a time and settle the winding. ShareVertices must run last, as it replaces the
 * vertex list and rewrites the indices.
 */
#include "platform/gl/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace dm {
namespace {
constexpr float kPi = 3.14159265358979f;
}

void PrimitiveMesh::Triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(a);
    // Winding follows the normals, whatever order the caller listed the corners in.
    Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product points out of the counter-clockwise side; if it opposes the summed
    // normals, b and c swap. Corners (0,0,0), (1,0,0), (0,0,1) with normals +Y give (0,-1,0), so
    // they are flipped.
    bool flip = glm::dot(facing, a.normal + b.normal + c.normal) < 0;
    vertices.push_back(flip ? c : b);
    vertices.push_back(flip ? b : c);
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

// Splits along the diagonal from a to c, so the corners must be listed round the outline, in
// either direction.
void PrimitiveMesh::Quad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void PrimitiveMesh::Box() {
    // Each face: its normal and two axes across it.
    const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                              {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                              {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (auto& f : faces) {
        Vec3 n = f[0], u = f[1], v = f[2];
        auto corner = [&](float su, float sv) {
            // Steps from the face's centre along its two axes, with v turned over so the picture's
            // top is up. On the +X face, corner(1, 1) is (0.5, 0.5, 0.5) with uv (1, 0).
            return MeshVertex{n * 0.5f + u * (su - 0.5f) + v * (sv - 0.5f), n, {su, 1 - sv}};
        };
        Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
}

void PrimitiveMesh::Sphere(int segments, int rings) {
    auto at = [&](int s, int r) {
        float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        // Latitude runs from the bottom pole at r = 0 to the top pole at r = rings. The last
        // column, s = segments, meets the first in space but has u = 1 instead of 0, so the
        // texture does not run backwards across the seam.
        float lat = kPi * static_cast<float>(r) / static_cast<float>(rings) - kPi * 0.5f;
        Vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        return MeshVertex{n * 0.5f, n, {static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings}};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            MeshVertex a = at(s, r), b = at(s + 1, r), c = at(s + 1, r + 1), d = at(s, r + 1);
            // At a pole two corners of the cell coincide, so one of its triangles would have no
            // area and is left out. With 16 segments and 8 rings, 224 triangles remain of 256.
            if (r > 0) Triangle(a, b, c);
            if (r < rings - 1) Triangle(a, c, d);
        }
}

void PrimitiveMesh::Tube(int sides, bool smooth) {
    auto rim = [&](int i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        return Vec3(std::cos(a) * 0.5f, 0, std::sin(a) * 0.5f);
    };
    const Vec3 up(0, 1, 0), top(0, 0.5f, 0), bottom(0, -0.5f, 0);
    for (int i = 0; i < sides; ++i) {
        Vec3 p0 = rim(i), p1 = rim(i + 1);
        float u0 = static_cast<float>(i) / sides, u1 = static_cast<float>(i + 1) / sides;
        Vec3 n0 = glm::normalize(p0), n1 = glm::normalize(p1);
        // A flat side takes the direction of its middle for both edges; with 4 sides the first
        // gets about (0.71, 0, 0.71). Smooth sides keep each edge's own direction, which
        // neighbours share.
        if (!smooth) n0 = n1 = glm::normalize(p0 + p1);
        Quad({p0 + bottom, n0, {u0, 1}}, {p1 + bottom, n1, {u1, 1}}, {p1 + top, n1, {u1, 0}},
             {p0 + top, n0, {u0, 0}});
        auto capUv = [](Vec3 p) { return Vec2(p.x + 0.5f, p.z + 0.5f); };
        Triangle({top, up, {0.5f, 0.5f}}, {p0 + top, up, capUv(p0)}, {p1 + top, up, capUv(p1)});
        Triangle({bottom, -up, {0.5f, 0.5f}}, {p0 + bottom, -up, capUv(p0)}, {p1 + bottom, -up, capUv(p1)});
    }
}

PrimitiveMesh PrimitiveMesh::Build(MeshRenderer::Mesh shape, int sides) {
    PrimitiveMesh m;
    using M = MeshRenderer::Mesh;
    switch (shape) {
        case M::Cube: m.Box(); break;
        case M::Sphere: m.Sphere(16, 8); break;
        case M::Cylinder: m.Tube(24, true); break;
        case M::Plane: {
            Vec3 n(0, 1, 0);
            m.Quad({{-0.5f, 0, -0.5f}, n, {0, 1}}, {{0.5f, 0, -0.5f}, n, {1, 1}}, {{0.5f, 0, 0.5f}, n, {1, 0}},
                   {{-0.5f, 0, 0.5f}, n, {0, 0}});
            break;
        }
        case M::Quad: {
            Vec3 n(0, 0, -1);
            m.Quad({{-0.5f, -0.5f, 0}, n, {0, 1}}, {{0.5f, -0.5f, 0}, n, {1, 1}}, {{0.5f, 0.5f, 0}, n, {1, 0}},
                   {{-0.5f, 0.5f, 0}, n, {0, 0}});
            break;
        }
        // Fewer than 3 sides would enclose no volume, and with 2 the opposite rim points would
        // cancel out, leaving no normal to normalise.
        case M::Prism: m.Tube(std::clamp(sides, 3, 64), false); break;
    }
    m.ShareVertices();
    return m;
}

void PrimitiveMesh::ShareVertices() {
    std::map<std::array<float, 8>, std::uint32_t> seen;
    std::vector<MeshVertex> unique;
    for (auto& index : indices) {
        const MeshVertex& v = vertices[index];
        // Position, normal and uv must all match exactly, so hard edges and texture seams stay
        // split: a cube goes from 36 corners to 24 vertices, four for each face.
        std::array<float, 8> key = {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x, v.uv.y};
        auto [it, added] = seen.emplace(key, static_cast<std::uint32_t>(unique.size()));
        if (added) unique.push_back(v);
        index = it->second;
    }
    // Waits until the loop ends, because the loop still reads the old list through the old
    // indices.
    vertices = std::move(unique);
}

}  // namespace dm
