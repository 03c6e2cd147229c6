#include "fx/Billboard.h"

#include <cmath>

#include "platform/scene/SceneNode.h"

namespace dm {

void Billboard::Describe(TypeBuilder<Billboard>& t) { t.Field("_camera", &Billboard::_camera); }

Camera* Billboard::GetCamera() {
    if (!_camera) _camera = Handle<Camera>(Camera::Main());
    return _camera.Get();
}

void Billboard::OnUpdate() {
    Camera* camera = GetCamera();
    if (!camera) return;
    Vec3 forward = camera->Forward();
    if (glm::length(forward) < 1e-6f) return;
    forward = glm::normalize(forward);
    // A camera looking straight up or down leaves no lean towards the world's up: the camera's
    // own up takes its place.
    Vec3 up{0, 1, 0};
    if (std::fabs(glm::dot(forward, up)) > 0.9999f) up = camera->Node()->Up();
    Node()->SetRotation(glm::quatLookAtLH(forward, up));
}

}  // namespace dm
