#pragma once
// A widget that draws a sprite (or a plain rectangle) tinted by a colour; sliced sprites keep
// their borders; filled images show only `fillAmount` of themselves, horizontally.
#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/render/Texture.h"
#include "platform/ui/WidgetPointerTarget.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Image final : public WidgetPointerTarget {
public:
    enum class Kind { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillOrigin { Left = 0, Right = 1 };

    Sprite* sprite = nullptr;
    Rgba color{1, 1, 1, 1};
    Kind type = Kind::Simple;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool raycastTarget = true;  // catches the pointer
    bool preserveAspect = false;  // the whole picture, in its proportions, inside the rectangle
    // The picture in its proportions filling the whole rectangle, what overflows cut off (a
    // backdrop on any shape of window).
    bool cropToFill = false;
    // Multiplies `color` when drawn; a Button on the node sets it for its hover and press state,
    // so scripts that change `color` and the button's tints never undo each other.
    Rgba tint{1, 1, 1, 1};

    static void Describe(TypeBuilder<Image>& t);
    bool IsPointerTarget() const override { return raycastTarget; }
};

}  // namespace dm
