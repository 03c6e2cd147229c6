#pragma once
// A widget that calls its onClick callbacks when pressed and released over it, tinting the image
// of its node while hovered or pressed (or greyed when not interactable).
#include "platform/object/Callback.h"
#include "platform/ui/Image.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/WidgetHandlers.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Button final : public NodeBehaviour, public WidgetClickHandler, public WidgetPointerState {
public:
    CallbackList<> onClick;
    bool interactable = true;
    Rgba normalColor{1, 1, 1, 1};
    Rgba highlightedColor{1.08f, 1.08f, 1.08f, 1};
    Rgba pressedColor{0.78f, 0.78f, 0.78f, 1};
    Rgba disabledColor{0.55f, 0.55f, 0.55f, 0.6f};

    static void Describe(TypeBuilder<Button>& t);
    // Calls onClick as a click would (when interactable).
    void Click();

    // Tints the image for the pointer over the button, and held down after a press on it.
    void OnWidgetPointerState(bool hovered, bool pressed) override;
    void OnWidgetClick(const PointerEventData&) override { Click(); }
    void OnDisable() override;

private:
    // The image it tints, found again only once it is gone: asked at every frame.
    Image* TintedImage();
    Handle<Image> image_;
};

}  // namespace dm
