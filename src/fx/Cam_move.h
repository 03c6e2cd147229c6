#pragma once
// Spins its node slowly about its own up axis: SpeedRotate hundredths of a degree each frame.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Cam_move : public NodeBehaviour {
public:
    float SpeedRotate = 0;

    void OnUpdate() override;

    static void Describe(TypeBuilder<Cam_move>& t);
};

}  // namespace dm
