/*
 * Enlarges a plate so that its text keeps a least height in window pixels. Growth compares the
 * text's height at the authored scale with that minimum, and OnLateUpdate applies the ratio when
 * it changes. OnStart has to run first, as it records the authored scale.
 */
#include "map/ReadablePlate.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace dm {
namespace {
// Window pixels that one scene unit at `at` covers, as the renderer draws it.
float PixelsPerUnit(const Camera& camera, const Vec3& at) {
    const SceneNode& eye = *camera.Node();
    const float halfView = camera.orthographic ? camera.orthographicSize : camera.HalfFieldTangent();
    // Depth is measured along the view direction and held at the near plane, so a plate beside or
    // behind the camera cannot give zero or a negative size.
    const float depth = camera.orthographic ? 1.0f : std::max(glm::dot(at - eye.Position(), eye.Forward()), camera.nearClipPlane);
    return camera.PixelRect().w / (2.0f * halfView * depth);
}
}  // namespace

void ReadablePlate::Describe(TypeBuilder<ReadablePlate>& t) { t.Field("text", &ReadablePlate::text); }

void ReadablePlate::OnStart() {
    canvas_ = Handle<Canvas>(GetComponent<Canvas>());
    authoredScale_ = Node()->LocalScale();
    OnLateUpdate();
}

float ReadablePlate::Growth() const {
    const Canvas* canvas = canvas_.Get();
    const Text* name = text.Get();
    const Camera* camera = Camera::Main();
    if (!canvas || !name || !camera || canvas->pixelsPerUnit <= 0 || name->fontSize <= 0) return 1;
    const float least = Text::AtLeastPoints(0, name->minPoints > 0 ? name->minPoints : canvas->minTextPoints);
    // The text's height in window pixels at the authored size.
    const float above = Node()->Parent() ? Node()->Parent()->LossyScale().y : 1.0f;
    // Taken from the authored scale, not the current one, so growth already applied does not feed
    // into the next result.
    const float unitsPerCanvasUnit = above * authoredScale_.y / canvas->pixelsPerUnit;
    const float pixels = static_cast<float>(name->fontSize) * std::fabs(unitsPerCanvasUnit) * PixelsPerUnit(*camera, Node()->Position());
    // If the text would be 6 pixels high and least is 12, the plate doubles; at 24 pixels it stays
    // at 1.
    return pixels > 0 ? std::max(1.0f, least / pixels) : 1.0f;
}

void ReadablePlate::OnLateUpdate() {
    const float growth = Growth();
    if (growth == growth_) return;
    growth_ = growth;
    Node()->SetLocalScale(authoredScale_ * growth);
}

}  // namespace dm
