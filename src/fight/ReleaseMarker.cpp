#include "fight/ReleaseMarker.h"

#include "platform/ui/Canvas.h"

namespace dm {
namespace {
// Puts a label's pivot at `x` (canvas units from the banner's middle); shown only when the whole
// label stays within [-edge, edge].
void Place(RectTransform* label, float x, float edge, bool extendsLeft) {
    if (!label) return;
    label->SetAnchoredPosition({x, label->AnchoredPosition().y});
    float far = extendsLeft ? x - label->SizeDelta().x : x + label->SizeDelta().x;
    label->Node()->SetActive(far >= -edge && far <= edge);
}
}  // namespace

void ReleaseMarker::Describe(TypeBuilder<ReleaseMarker>& t) {
    t.Field("left", &ReleaseMarker::left).Field("right", &ReleaseMarker::right).Field("gap", &ReleaseMarker::gap);
}

void ReleaseMarker::Beside(const SceneNode& card) {
    const Canvas* banner = GetComponent<Canvas>();
    const Canvas* face = card.GetComponent<Canvas>();
    if (!banner || !face || face->pixelsPerUnit <= 0) return;
    // The card's middle and half width in the banner's canvas units.
    const float perUnit = banner->pixelsPerUnit;
    const float middle = Node()->InverseTransformPoint(card.Position()).x * perUnit;
    const float half = 0.5f * face->worldSize.x / face->pixelsPerUnit * card.LossyScale().x / Node()->LossyScale().x * perUnit;
    const float edge = 0.5f * banner->worldSize.x;
    Place(left.Get(), middle - half - gap, edge, true);
    Place(right.Get(), middle + half + gap, edge, false);
}

}  // namespace dm
