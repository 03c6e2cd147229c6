/*
 * Keeps the list of enabled canvases: OnEnable inserts and OnDisable removes, so Active needs no
 * search of the scene.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace dm {
namespace {
std::vector<Canvas*>& List() {
    // Built on first use, so it exists whenever the first canvas is enabled.
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

void Canvas::OnEnable() {
    auto& list = List();
    // Kept in creation order, which is the scene files' order, so canvases that tie on sorting
    // order draw as they are authored.
    auto at = std::upper_bound(list.begin(), list.end(), this,
                               [](const Canvas* a, const Canvas* b) { return a->CreationOrder() < b->CreationOrder(); });
    // With canvases created 1st and 3rd in the list, enabling the 2nd puts it between them,
    // however often it is switched off and on.
    list.insert(at, this);
}

void Canvas::OnDisable() { std::erase(List(), this); }

// This is the live list, not a copy: enabling or disabling a canvas while looping over it
// invalidates the iterators.
const std::vector<Canvas*>& Canvas::Active() { return List(); }

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("portraitReferenceResolution", &Canvas::portraitReferenceResolution)
        .Field("portraitMatchWidthOrHeight", &Canvas::portraitMatchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("worldSize", &Canvas::worldSize)
        .Field("pixelsPerUnit", &Canvas::pixelsPerUnit)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("worldPointerEvents", &Canvas::worldPointerEvents)
        .Field("minTextPoints", &Canvas::minTextPoints);
}

}  // namespace dm
