#pragma once
// Keeps the line of its node's LineRenderer stretched between two nodes (a laser from one
// combatant's end to the clash point).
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
};

}  // namespace dm
