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
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    static void Describe(TypeBuilder<BoxCollider>& t);
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled collider on an active node.
    static const std::vector<BoxCollider*>& Active();
};

}  // namespace dm
