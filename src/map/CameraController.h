#pragma once
// Moves the map camera a fraction of the remaining way to its destination every frame: the
// fraction is the frame time times the speed, so it slows down as it closes in and never
// forgets its destination. Once a frame's step leaves it where it was, it looks again only on
// the frames that run (a new time scale may move it on), until it is sent somewhere. With
// reduced motion it does not fly: it cuts to the destination, and the FadeCamera on its node
// dissolves the view before the cut into the new one; while that fade darkens the screen (a
// fight starting), the camera stays where it is.
#include <optional>

#include "core/Singleton.h"
#include "platform/base/Math.h"

namespace dm {

class CameraController : public Singleton<CameraController> {
public:
    float _defaultSpeedCam = 1.0f;

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    const std::optional<Vec3>& DestinationPosition() const { return _destinationPosition; }
    void SetDestinationPosition(std::optional<Vec3> p);
    const std::optional<Quat>& DestinationRotation() const { return _destinationRotation; }
    void SetDestinationRotation(std::optional<Quat> q);
    void SetDestinationCamera(std::optional<Vec3> newPosition, std::optional<Quat> newRotation);

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(TypeBuilder<CameraController>& t);

private:
    void CutToDestination();

    float _speed = 1.0f;
    bool _cutNext = false;  // the view before the cut was kept this frame
    std::optional<Vec3> _destinationPosition;
    std::optional<Quat> _destinationRotation;
};

}  // namespace dm
