#include "platform/input/Physics.h"

#include <cmath>

#include "platform/input/BoxCollider.h"
#include "platform/scene/SceneNode.h"

namespace dm {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    for (BoxCollider* c : BoxCollider::Active()) {
        SceneNode* node = c->Node();
        if (node->Layer() == kIgnoreRaycastLayer || c->IsPendingDestroy()) continue;
        Mat4 toWorld = node->LocalToWorld();
        Mat4 toLocal = glm::inverse(toWorld);
        Vec3 o = Vec3(toLocal * Vec4(ray.origin, 1.0f)) - c->center;
        Vec3 d = Vec3(toLocal * Vec4(ray.direction, 0.0f));
        Vec3 half = c->size * 0.5f;
        // Slab test in the box's local space; the ray parameter stays the same there.
        float tMin = 0.0f, tMax = 1e30f;
        bool miss = false;
        for (int i = 0; i < 3 && !miss; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -half[i] || o[i] > half[i]) miss = true;
                continue;
            }
            float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) miss = true;
        }
        if (miss) continue;
        Vec3 point = ray.GetPoint(tMin);  // direction is unit length in world space
        float distance = tMin;
        if (distance > maxDistance || (best && distance >= best->distance)) continue;
        best = RaycastHit{c, node, point, distance};
    }
    return best;
}

}  // namespace dm
