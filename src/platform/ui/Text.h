#pragma once
// A widget that draws a text in its rectangle.
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/WidgetPointerTarget.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Text final : public WidgetPointerTarget {
public:
    std::string text;
    int fontSize = 28;  // pixels at the canvas's reference resolution
    bool bold = false;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Rgba color{1, 1, 1, 1};
    bool raycastTarget = false;
    bool shadow = true;
    // The smallest size this text is drawn at, in points (window pixels on the desktop, CSS
    // pixels in the browser): on a small screen a text laid out smaller is drawn this big, past
    // its rectangle if need be. 0 takes its canvas's minTextPoints.
    float minPoints = 0;
    // Left out, instead of grown, where it would be drawn below its smallest size (a card's
    // description in a phone's hand: the card's zoom shows it).
    bool hideBelowMin = false;

    static void Describe(TypeBuilder<Text>& t);
    bool IsPointerTarget() const override { return raycastTarget; }

    // The player's text size: the texts of screen and camera canvases (the interface, not a
    // card's face in the world) are drawn this many times their fontSize, within the same
    // rectangles. 1 at the start of a run and after Engine::Reset.
    static float InterfaceScale() { return interfaceScale_; }
    static void SetInterfaceScale(float scale);
    // This text's size in canvas units as drawn on a canvas of that kind.
    float ShownSize(bool interfaceCanvas) const { return static_cast<float>(fontSize) * (interfaceCanvas ? interfaceScale_ : 1.0f); }
    // The size in window pixels it is drawn at, for `pixels` as laid out on a canvas whose
    // texts are at least `canvasMinPoints` tall; 0 when it is left out.
    float DrawnPixels(float pixels, float canvasMinPoints) const;
    // `pixels`, or `points` in window pixels when that is more.
    static float AtLeastPoints(float pixels, float points);

private:
    friend class Engine;  // its reset hook
    static void Reset() { interfaceScale_ = 1.0f; }
    static inline float interfaceScale_ = 1.0f;
};

}  // namespace dm
