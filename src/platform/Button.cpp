/*
 * Names the button's callback, colours and Click operation for authored data.
 */
#include "platform/Button.h"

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
    // A click on a disabled or inactive button is dropped, not kept until it can be pressed.
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

}  // namespace dm
