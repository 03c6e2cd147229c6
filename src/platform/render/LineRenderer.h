#pragma once
// A line through points, drawn as a band facing the camera.
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/render/Material.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class LineRenderer : public NodeBehaviour {
public:
    std::vector<Vec3> positions{{0, 0, 0}, {0, 0, 1}};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Rgba startColor{1, 1, 1, 1};
    Rgba endColor{1, 1, 1, 1};
    Material* material = nullptr;
    bool useWorldSpace = true;  // false: positions are in the node's local space
    bool castShadows = false;

    static void Describe(TypeBuilder<LineRenderer>& t);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
    void SetPosition(int index, const Vec3& p);
    Vec3 GetPosition(int index) const;
};

}  // namespace dm
