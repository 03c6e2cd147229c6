#pragma once
// An oriented box that ray casts and pointer events hit: centre and size in the node's local
// space, so it follows the node's position, rotation and scale.
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class BoxCollider : public NodeBehaviour {
public:
    const Vec3& Center() const { return center_; }
    const Vec3& Size() const { return size_; }
    // Through these so that the ray casts' index sees the change.
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

    static void Describe(TypeBuilder<BoxCollider>& t);
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled collider on an active node.
    static const std::vector<BoxCollider*>& Active();

private:
    Vec3 center_{0, 0, 0};
    Vec3 size_{1, 1, 1};
};

}  // namespace dm
