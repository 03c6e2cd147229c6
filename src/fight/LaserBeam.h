#pragma once
// Keeps the line of its node's LineRenderer stretched between two nodes (a laser from one
// combatant's end to the clash point).
#include <cstdint>
#include <optional>

#include "platform/render/LineRenderer.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class LaserBeam : public NodeBehaviour {
public:
    LaserBeam() { SetProcessing(Processing::kWithFrames); }
    Handle<SceneNode> from;
    Handle<SceneNode> to;

    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<LaserBeam>& t);

private:
    Handle<LineRenderer> line;
    // What the line was last stretched between: while the same two ends keep their world stamps
    // and the line holds what was set, the ends are not looked up again. Siblings can share a
    // stamp, so the ends are known by their identifiers too.
    struct Stretched {
        ObjectId fromId = 0, toId = 0;
        std::uint64_t fromStamp = 0, toStamp = 0;
        Vec3 fromAt{0}, toAt{0};
    };
    std::optional<Stretched> stretched_;
};

}  // namespace dm
