#pragma once
// Keeps at least `size` scene units (width, height) in view at `distance` in front of the camera
// on its node, whatever the window's shape: a perspective camera widens its field of view beyond
// the authored one, an orthographic one its size. A layout made for one shape of window then
// still fits a narrower or a wider one. When the view is taller than wide, `portraitSize` (when
// given) is kept in view instead: a phone held upright frames what its layout puts there.
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Camera;

class CameraFit : public NodeBehaviour {
public:
    CameraFit() { SetProcessing(Processing::kWithFrames); }
    Vec2 size{0, 0};
    std::optional<Vec2> portraitSize;
    float distance = 10.0f;

    static void Describe(TypeBuilder<CameraFit>& t);
    void OnStart() override;
    void OnLateUpdate() override;

private:
    // The field of view (perspective) or size (orthographic) the camera needs; none when it
    // cannot tell.
    std::optional<float> Lens() const;

    Handle<Camera> camera_;
    float authoredFieldOfView_ = 60.0f;
    float authoredOrthographicSize_ = 5.0f;
};

}  // namespace dm
