#pragma once
// Shifts its node with the pointer for a parallax effect: from where it stood on its first
// frame, by moveModifier times the pointer's place in the main camera's viewport (0 at the
// left and bottom, 1 at the right and top), in x and y, at depth 0.
#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class ParalaxeMove : public NodeBehaviour {
public:
    Vec3 StartPos{0, 0, 0};
    float moveModifier = 0;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<ParalaxeMove>& t);
};

}  // namespace dm
