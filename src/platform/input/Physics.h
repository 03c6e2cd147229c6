#pragma once
// Ray casts against the scene's box colliders.
#include <optional>

#include "platform/render/Camera.h"

namespace dm {

class BoxCollider;
class SceneNode;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    SceneNode* node = nullptr;
    Vec3 point{0, 0, 0};
    float distance = 0;
};

class Physics {
public:
    // Nodes on this layer are never hit.
    static constexpr int kIgnoreRaycastLayer = 2;
    // The nearest collider the ray hits within maxDistance.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f);
};

}  // namespace dm
