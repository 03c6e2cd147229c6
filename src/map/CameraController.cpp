/*
 * Eases its node toward an optional position and an optional rotation. The two are handled
 * independently, so an empty one leaves that part of the node untouched.
 */
#include "map/CameraController.h"

#include <algorithm>

#include "platform/base/Time.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void CameraController::Describe(TypeBuilder<CameraController>& t) {
    t.Field("_defaultSpeedCam", &CameraController::_defaultSpeedCam);
}

void CameraController::SetDestinationCamera(std::optional<Vec3> newPosition, std::optional<Quat> newRotation) {
    _destinationPosition = newPosition;
    _destinationRotation = newRotation;
}

void CameraController::OnStart() { _speed = _defaultSpeedCam; }

void CameraController::OnUpdate() {
    // The clamp keeps a long frame from overshooting: at speed 4, a frame of 0.5 s gives 2, cut to
    // 1, which lands exactly on the destination.
    const float t = std::clamp(Time::DeltaTime() * _speed, 0.0f, 1.0f);
    SceneNode* node = Node();
    if (_destinationPosition) {
        Vec3 current = node->Position();
        node->SetPosition(current + (*_destinationPosition - current) * t);
    }
    if (_destinationRotation) {
        Quat current = node->Rotation();
        Quat target = *_destinationRotation;
        // The shorter way round: q and -q are the same rotation.
        if (glm::dot(current, target) < 0.0f) target = -target;
        // Blending two unit quaternions component by component gives one shorter than unit length,
        // so it is normalised before it serves as a rotation.
        node->SetRotation(glm::normalize(current + (target - current) * t));
    }
}

}  // namespace dm
