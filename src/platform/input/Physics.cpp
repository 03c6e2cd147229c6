#include "platform/input/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/input/BoxCollider.h"
#include "platform/scene/SceneNode.h"

namespace dm {
namespace {

// One collider as the index last saw it: the way into its box's space and its bounds in the world.
struct Box {
    BoxCollider* collider;
    int order;  // place in the list of colliders: of two at one distance, the earlier is hit
    Mat4 toLocal;
    Vec3 lo, hi;
};

// A node of the bounding-volume tree over boxes[begin, end): a leaf when it has no children.
struct Cell {
    Vec3 lo, hi;
    int begin, end;
    int left = -1, right = -1;
};

constexpr int kLeafBoxes = 4;

// Rebuilt from scratch when the colliders move, appear, go or change size; a map's colliders
// stand still, so a frame's ray casts only walk the tree.
struct Index {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Box> boxes;
    std::vector<Cell> cells;
};

Index& TheIndex() {
    static Index index;
    return index;
}

Box MakeBox(BoxCollider* c, int order) {
    Mat4 toWorld = c->Node()->LocalToWorld();
    Box box{c, order, glm::inverse(toWorld), Vec3(1e30f), Vec3(-1e30f)};
    Vec3 half = c->Size() * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 local = c->Center() + Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                         corner & 4 ? half.z : -half.z);
        Vec3 world = Vec3(toWorld * Vec4(local, 1.0f));
        box.lo = glm::min(box.lo, world);
        box.hi = glm::max(box.hi, world);
    }
    return box;
}

int BuildCell(Index& index, int begin, int end) {
    Cell cell{Vec3(1e30f), Vec3(-1e30f), begin, end};
    Vec3 centreLo(1e30f), centreHi(-1e30f);
    for (int i = begin; i < end; ++i) {
        const Box& b = index.boxes[i];
        cell.lo = glm::min(cell.lo, b.lo);
        cell.hi = glm::max(cell.hi, b.hi);
        centreLo = glm::min(centreLo, b.lo + b.hi);
        centreHi = glm::max(centreHi, b.lo + b.hi);
    }
    int at = static_cast<int>(index.cells.size());
    index.cells.push_back(cell);
    if (end - begin <= kLeafBoxes) return at;
    Vec3 extent = centreHi - centreLo;
    int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    int middle = (begin + end) / 2;
    std::nth_element(index.boxes.begin() + begin, index.boxes.begin() + middle, index.boxes.begin() + end,
                     [axis](const Box& a, const Box& b) { return a.lo[axis] + a.hi[axis] < b.lo[axis] + b.hi[axis]; });
    int left = BuildCell(index, begin, middle);
    int right = BuildCell(index, middle, end);
    index.cells[at].left = left;
    index.cells[at].right = right;
    return at;
}

const Index& CurrentIndex() {
    Index& index = TheIndex();
    const std::vector<BoxCollider*>& active = BoxCollider::Active();
    // Enabling, disabling, resizing and moving colliders all change the version.
    if (index.version == SceneNode::ColliderLayoutVersion()) return index;
    index.version = SceneNode::ColliderLayoutVersion();
    index.boxes.clear();
    index.cells.clear();
    for (std::size_t i = 0; i < active.size(); ++i) index.boxes.push_back(MakeBox(active[i], static_cast<int>(i)));
    if (!index.boxes.empty()) BuildCell(index, 0, static_cast<int>(index.boxes.size()));
    return index;
}

// The ray parameter where it enters the box lo..hi, if it does before `limit`.
std::optional<float> Enter(const Vec3& origin, const Vec3& direction, const Vec3& lo, const Vec3& hi, float limit) {
    float tMin = 0.0f, tMax = limit;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / direction[i], t2 = (hi[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    const Index& index = CurrentIndex();
    std::optional<RaycastHit> best;
    int bestOrder = 0;
    if (index.cells.empty()) return best;
    float limit = maxDistance;
    int stack[64];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Cell& cell = index.cells[stack[--depth]];
        if (!Enter(ray.origin, ray.direction, cell.lo, cell.hi, limit)) continue;
        if (cell.left >= 0) {
            stack[depth++] = cell.left;
            stack[depth++] = cell.right;
            continue;
        }
        for (int i = cell.begin; i < cell.end; ++i) {
            const Box& box = index.boxes[i];
            BoxCollider* c = box.collider;
            SceneNode* node = c->Node();
            if (node->Layer() == kIgnoreRaycastLayer || c->IsPendingDestroy()) continue;
            // In the box's own space the ray keeps its parameter, and the world direction is unit
            // length, so the parameter is the distance.
            Vec3 o = Vec3(box.toLocal * Vec4(ray.origin, 1.0f)) - c->Center();
            Vec3 d = Vec3(box.toLocal * Vec4(ray.direction, 0.0f));
            Vec3 half = c->Size() * 0.5f;
            auto t = Enter(o, d, -half, half, limit);
            if (!t || (best && (*t > best->distance || (*t == best->distance && box.order > bestOrder)))) continue;
            best = RaycastHit{c, node, ray.GetPoint(*t), *t};
            bestOrder = box.order;
            limit = *t;
        }
    }
    return best;
}

}  // namespace dm
