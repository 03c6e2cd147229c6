/*
 * Registers the button's fields and its Click operation, passes clicks on to onClick while the
 * button can be used, and tints the node's image by pointer state.
 */
#include "platform/ui/Button.h"

#include "platform/scene/SceneNode.h"

namespace dm {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("normalColor", &Button::normalColor)
        .Field("highlightedColor", &Button::highlightedColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Operation("Click", &Button::Click);
}

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

Image* Button::TintedImage() {
    if (Image* image = image_.Get()) return image;
    Image* image = GetComponent<Image>();
    // A failed search stores an empty handle, so an Image added later is still found.
    image_ = Handle<Image>(image);
    return image;
}

// Pressed and then dragged off shows the highlight, not the pressed colour; not being interactable
// overrides both.
void Button::OnWidgetPointerState(bool hovered, bool pressed) {
    Image* image = TintedImage();
    if (!image) return;
    if (!interactable) image->tint = disabledColor;
    else if (pressed && hovered) image->tint = pressedColor;
    else if (hovered || pressed) image->tint = highlightedColor;
    else image->tint = normalColor;
}

void Button::OnDisable() {
    // White rather than normalColor, so no state's tint stays behind on the image.
    if (Image* image = GetComponent<Image>()) image->tint = Rgba{1, 1, 1, 1};
}

}  // namespace dm
