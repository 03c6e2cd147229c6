/*
 * Turns the node by a fixed angle per frame number rather than by elapsed time, making up for
 * frames in which it did not run.
 */
#include "fx/Cam_move.h"

#include "platform/base/Time.h"
#include "platform/input/PointerReach.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void Cam_move::Describe(TypeBuilder<Cam_move>& t) { t.Field("SpeedRotate", &Cam_move::SpeedRotate); }

void Cam_move::OnStart() { SetProcessing(PointerMayMeet(*Node()) ? Processing::kEveryFrame : Processing::kWithFrames); }

void Cam_move::OnLateUpdate() {
    const float degrees = SpeedRotate * 0.01f;
    // Starting one frame back gives the first run exactly one turn.
    if (turnedFrame_ < 0) turnedFrame_ = Time::FrameCount() - 1;
    // Last run at frame 10 and now at 13: three turns. A second run in the same frame adds none.
    for (; turnedFrame_ < Time::FrameCount(); ++turnedFrame_)
        Node()->SetLocalRotation(Node()->LocalRotation() * glm::angleAxis(glm::radians(degrees), Vec3{0, 1, 0}));
}

}  // namespace dm
