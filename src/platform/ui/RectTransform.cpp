/*
 * Stores a widget's placement values and turns a computed layout into a node position. Changes
 * made through the setters meet in Set, which marks the node's shape as changed; For picks the
 * values for the canvas's orientation, and ApplyLayout takes the result.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneNode.h"

namespace dm {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("portrait", &RectTransform::portrait_);
}

void RectTransform::Portrait::Describe(RecordBuilder<Portrait>& r) {
    r.Field("anchorMin", &Portrait::anchorMin)
        .Field("anchorMax", &Portrait::anchorMax)
        .Field("pivot", &Portrait::pivot)
        .Field("anchoredPosition", &Portrait::anchoredPosition)
        .Field("sizeDelta", &Portrait::sizeDelta);
}

// Each portrait value falls back on its own: with only portrait pivot given, the other four stay
// landscape.
RectTransform::Placement RectTransform::For(bool portraitCanvas) const {
    if (!portraitCanvas) return {anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_};
    return {portrait_.anchorMin.value_or(anchorMin_), portrait_.anchorMax.value_or(anchorMax_),
            portrait_.pivot.value_or(pivot_), portrait_.anchoredPosition.value_or(anchoredPosition_),
            portrait_.sizeDelta.value_or(sizeDelta_)};
}

// An equal value returns early, so setting the same value each frame does not force a new layout.
void RectTransform::Set(Vec2& value, Vec2 v) {
    if (value == v) return;
    value = v;
    if (Node()) Node()->ShapeChanged();
}

void RectTransform::ApplyLayout(Vec2 target, Vec2 rectMin, Vec2 rectSize) {
    rectMin_ = rectMin;
    rectSize_ = rectSize;
    if (target == drivenPosition_ || !Node()) return;
    Vec3 p = Node()->LocalPosition();
    // Moves by the difference between targets, not to the target: driven at 10, shifted by a
    // script to 13, a target of 20 gives 23. z is left alone.
    p.x += target.x - drivenPosition_.x;
    p.y += target.y - drivenPosition_.y;
    Node()->SetLocalPosition(p);
    drivenPosition_ = target;
}

}  // namespace dm
