/*
 * Multiplies a small turn onto the local rotation each update, whatever the frame's duration: a
 * SpeedRotate of 50 gives half a degree per frame.
 */
#include "fx/Cam_move.h"

#include "platform/scene/SceneNode.h"

namespace dm {

void Cam_move::Describe(TypeBuilder<Cam_move>& t) { t.Field("SpeedRotate", &Cam_move::SpeedRotate); }

void Cam_move::OnUpdate() {
    float degrees = SpeedRotate * 0.01f;
    Node()->SetLocalRotation(Node()->LocalRotation() * glm::angleAxis(glm::radians(degrees), Vec3{0, 1, 0}));
}

}  // namespace dm
