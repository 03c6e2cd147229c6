/*
 * Walks the canvases and their boxes backwards, so the last drawn comes first, and lists the nodes
 * whose Button can be pressed.
 */
#include "platform/ui/ShownButtons.h"

#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace dm {

std::vector<ShownButton> ShownButtons() {
    std::vector<ShownButton> out;
    const auto& canvases = WidgetLayout::Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!canvas->InScreenPixels()) continue;
        for (auto box = canvas->boxes.rbegin(); box != canvas->boxes.rend(); ++box) {
            auto* button = box->node->GetComponent<Button>();
            if (!button || !button->interactable || !button->IsActiveAndEnabled()) continue;
            // The rectangle is relative to the pivot: a corner at (-50, -20) with size (100, 40)
            // has its centre at (0, 0), which toWorld then carries to pixels.
            Vec3 centre(box->toWorld * Vec4(box->rectMin + box->rectSize * 0.5f, 0, 1));
            const Text* label = box->node->GetComponentInChildren<Text>();
            out.push_back({button, Vec2(centre.x, centre.y), label ? label->text : ""});
        }
    }
    return out;
}

}  // namespace dm
