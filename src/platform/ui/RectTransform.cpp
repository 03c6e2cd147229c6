/*
 * Chooses a widget's placement for the canvas's orientation and moves its node by the change in
 * layout position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneNode.h"

namespace dm {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("portrait", &RectTransform::portrait);
}

void RectTransform::Portrait::Describe(RecordBuilder<Portrait>& r) {
    r.Field("anchorMin", &Portrait::anchorMin)
        .Field("anchorMax", &Portrait::anchorMax)
        .Field("pivot", &Portrait::pivot)
        .Field("anchoredPosition", &Portrait::anchoredPosition)
        .Field("sizeDelta", &Portrait::sizeDelta);
}

RectTransform::Placement RectTransform::For(bool portraitCanvas) const {
    if (!portraitCanvas) return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    // Each value falls back by itself: a portrait block with only a pivot keeps the other four
    // landscape values.
    return {portrait.anchorMin.value_or(anchorMin), portrait.anchorMax.value_or(anchorMax), portrait.pivot.value_or(pivot),
            portrait.anchoredPosition.value_or(anchoredPosition), portrait.sizeDelta.value_or(sizeDelta)};
}

void RectTransform::ApplyLayout(Vec2 target, Vec2 rectMin, Vec2 rectSize) {
    // Stored before the early return, since the size can change while the target stays.
    rectMin_ = rectMin;
    rectSize_ = rectSize;
    if (target == drivenPosition_ || !Node()) return;
    Vec3 p = Node()->LocalPosition();
    // Adds only the layout's own change: last target 100, node moved by a script to 110, new
    // target 150 gives 160, and the script's 10 survives.
    p.x += target.x - drivenPosition_.x;
    p.y += target.y - drivenPosition_.y;
    Node()->SetLocalPosition(p);
    drivenPosition_ = target;
}

}  // namespace dm
