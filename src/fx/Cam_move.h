#pragma once
// Spins its node slowly about its own up axis: SpeedRotate hundredths of a degree each frame.
// What the pointer cannot meet only shows, so it then spins with the frames that run, taking
// the turns of the frames skipped one by one, as every frame would have.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Cam_move : public NodeBehaviour {
public:
    float SpeedRotate = 0;

    void OnStart() override;
    void OnLateUpdate() override;

    static void Describe(TypeBuilder<Cam_move>& t);

private:
    long turnedFrame_ = -1;  // the last frame whose turn is taken; -1 before the first
};

}  // namespace dm
