/*
 * Eases the node toward an optional position and an optional rotation; a part that is unset is
 * left alone. The setters store the goal and wake processing, and OnUpdate takes the steps. Under
 * reduced motion CutToDestination takes over and needs two updates, one to keep the old picture
 * and one to jump, with _cutNext carrying the state between them.
 */
#include "map/CameraController.h"

#include <algorithm>
#include <cmath>

#include "fx/FadeCamera.h"
#include "fx/Motion.h"
#include "platform/base/Time.h"
#include "platform/render/KeptFrame.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void CameraController::Describe(TypeBuilder<CameraController>& t) {
    t.Field("_defaultSpeedCam", &CameraController::_defaultSpeedCam);
}

void CameraController::SetSpeed(float speed) {
    _speed = speed;
    SetProcessing(Processing::kEveryFrame);
}

void CameraController::SetDestinationPosition(std::optional<Vec3> p) {
    _destinationPosition = p;
    SetProcessing(Processing::kEveryFrame);
}

void CameraController::SetDestinationRotation(std::optional<Quat> q) {
    _destinationRotation = q;
    SetProcessing(Processing::kEveryFrame);
}

// An empty argument clears that part of the goal; it does not keep the earlier one.
void CameraController::SetDestinationCamera(std::optional<Vec3> newPosition, std::optional<Quat> newRotation) {
    SetDestinationPosition(newPosition);
    SetDestinationRotation(newRotation);
}

void CameraController::OnStart() { _speed = _defaultSpeedCam; }

void CameraController::OnUpdate() {
    if (Motion::Reduced()) {
        CutToDestination();
        return;
    }
    // Drops a cut begun before reduced motion was switched off, or a later one would jump without
    // keeping its frame first.
    _cutNext = false;
    // At speed 2 a frame of 0.05 s covers 0.1 of the way, 1 unit out of 10. A frame of 0.8 s would
    // give 1.6 and overshoot, so the step ends at 1.
    const float t = std::clamp(Time::DeltaTime() * _speed, 0.0f, 1.0f);
    SceneNode* node = Node();
    bool moved = false;
    if (_destinationPosition) {
        const Vec3 current = node->Position();
        const Vec3 next = current + (*_destinationPosition - current) * t;
        moved = next != current;
        if (moved) node->SetPosition(next);
    }
    if (_destinationRotation) {
        const Quat current = node->Rotation();
        Quat target = *_destinationRotation;
        // The shorter way round: q and -q are the same rotation.
        if (glm::dot(current, target) < 0.0f) target = -target;
        // Blending two unit quaternions shortens the result, so it is brought back to unit length.
        const Quat next = glm::normalize(current + (target - current) * t);
        if (next != current) {
            moved = true;
            node->SetRotation(next);
        }
    }
    SetProcessing(moved ? Processing::kEveryFrame : Processing::kWithFrames);
}

void CameraController::CutToDestination() {
    SceneNode* node = Node();
    const bool moves = _destinationPosition && glm::distance(node->Position(), *_destinationPosition) > 1e-4f;
    // The absolute value makes q and -q count as the same view, so no cut is made between them.
    const bool turns = _destinationRotation && std::fabs(glm::dot(node->Rotation(), *_destinationRotation)) < 1 - 1e-6f;
    FadeCamera* fade = node->GetComponent<FadeCamera>();
    if ((!moves && !turns) || (fade && !fade->FadeIn())) {
        _cutNext = false;
        SetProcessing(Processing::kWithFrames);
        return;
    }
    if (!_cutNext) {
        // This frame still shows the view before the cut: the dissolve starts from it.
        KeptFrame::KeepThisFrame();
        _cutNext = true;
        SetProcessing(Processing::kEveryFrame);
        return;
    }
    // Processing stays at every frame here; the next update finds nothing left to move and lowers
    // it.
    _cutNext = false;
    if (_destinationPosition) node->SetPosition(*_destinationPosition);
    if (_destinationRotation) node->SetRotation(*_destinationRotation);
    if (fade) fade->RedoFade();
}

}  // namespace dm
