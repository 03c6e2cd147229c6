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
    OnUpdate();
}

void CameraFit::OnUpdate() {
    Camera* cam = camera_.Get();
    if (!cam || distance <= 0) return;
    const float aspect = cam->Aspect();
    if (aspect <= 0) return;
    // Half the height that must be seen: the asked height, or the asked width over the aspect.
    const Vec2 seen = aspect < 1 && portraitSize ? *portraitSize : size;
    const float halfHeight = std::max(seen.y, seen.x / aspect) * 0.5f;
    if (cam->orthographic) {
        cam->orthographicSize = std::max(authoredOrthographicSize_, halfHeight);
    } else {
        float needed = 2.0f * glm::degrees(std::atan(halfHeight / distance));
        cam->fieldOfView = std::max(authoredFieldOfView_, needed);
    }
}

}  // namespace dm
