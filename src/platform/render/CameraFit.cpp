/*
 * Widens the camera on the same node at each late update until the asked size fits the current
 * aspect. OnStart has to run first: it saves the authored lens, which Lens uses as the lower
 * limit. Measured against the live value instead, the view could grow but never shrink back.
 */
#include "platform/render/CameraFit.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"

namespace dm {

void CameraFit::Describe(TypeBuilder<CameraFit>& t) {
    t.Field("size", &CameraFit::size).Field("portraitSize", &CameraFit::portraitSize).Field("distance", &CameraFit::distance);
}

void CameraFit::OnStart() {
    camera_ = Handle<Camera>(GetComponent<Camera>());
    if (Camera* cam = camera_.Get()) {
        authoredFieldOfView_ = cam->fieldOfView;
        authoredOrthographicSize_ = cam->orthographicSize;
    }
    OnLateUpdate();
}

std::optional<float> CameraFit::Lens() const {
    Camera* cam = camera_.Get();
    if (!cam || distance <= 0) return std::nullopt;
    const float aspect = cam->Aspect();
    if (aspect <= 0) return std::nullopt;
    // Half the height that must be seen: the asked height, or the asked width over the aspect.
    const Vec2 seen = aspect < 1 && portraitSize ? *portraitSize : size;
    // A size of 16 by 9 at aspect 1 gives max(9, 16) * 0.5 = 8; at distance 10 that asks for a
    // field of 2 * atan(0.8), about 77 degrees.
    const float halfHeight = std::max(seen.y, seen.x / aspect) * 0.5f;
    if (cam->orthographic) return std::max(authoredOrthographicSize_, halfHeight);
    return std::max(authoredFieldOfView_, 2.0f * glm::degrees(std::atan(halfHeight / distance)));
}

void CameraFit::OnLateUpdate() {
    if (std::optional<float> lens = Lens()) {
        Camera* cam = camera_.Get();
        (cam->orthographic ? cam->orthographicSize : cam->fieldOfView) = *lens;
    }
}

}  // namespace dm
