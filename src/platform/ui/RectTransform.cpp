#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneNode.h"

namespace dm {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

void RectTransform::ApplyLayout(Vec2 target, Vec2 rectMin, Vec2 rectSize) {
    rectMin_ = rectMin;
    rectSize_ = rectSize;
    if (target == drivenPosition_ || !Node()) return;
    Vec3 p = Node()->LocalPosition();
    p.x += target.x - drivenPosition_.x;
    p.y += target.y - drivenPosition_.y;
    Node()->SetLocalPosition(p);
    drivenPosition_ = target;
}

}  // namespace dm
