#pragma once
// A light: directional (along its node's forward) or point (at its node, within range).
#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Light : public NodeBehaviour {
public:
    enum class Kind { Directional = 0, Point = 1 };
    Kind type = Kind::Directional;
    Rgba color{1, 1, 1, 1};
    float intensity = 1.0f;
    float range = 10.0f;

    static void Describe(TypeBuilder<Light>& t);
};

}  // namespace dm
