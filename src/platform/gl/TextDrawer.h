#pragma once
// Draws texts with the game's fonts (DejaVu Sans, regular and bold) through the glyph atlas.
// Texts are laid out in pixels at the size they appear on screen; a transform takes those
// pixels to the world (for overlays, straight to screen pixels, snapped to whole pixels).
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/gl/Font.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/gl/QuadBatch.h"
#include "platform/gl/TextLayout.h"
#include "platform/gl/TextLayoutCache.h"

namespace dm {

class TextDrawer {
public:
    // Fonts that cannot be read are reported in `errors` and replaced by boxes.
    TextDrawer(QuadBatch& batch, GlyphAtlas& atlas, std::vector<std::string>& errors);

    // Laid out once while it is drawn as it was (see TextLayoutCache); valid until the frame's end.
    const TextLayout& Layout(const std::string& text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize) {
        return layouts_->Get(text, style, boxMin, boxSize);
    }
    TextLayoutCache& Layouts() { return *layouts_; }
    // Once a frame, before its first text: forgets the layouts the last frame did not draw.
    void BeginFrame() { layouts_->Sweep(); }
    // `offset` moves the glyphs (pixels) and `colorOverride` replaces their colours: shadows
    // and outlines.
    void Draw(const TextLayout& layout, const Mat4& pixelsToWorld, bool snapToPixels, Vec2 offset = {0, 0},
              const Rgba* colorOverride = nullptr);

    // A pixel size near `pixels` from a short ladder (2 px steps up to 40, then 4, then 8; 256
    // at most), for texts whose size on screen keeps changing.
    static float QuantisedSize(float pixels);
    // A line's height for a font size of 1.
    float LineHeightPerEm() const { return regular_->LineHeight(1.0f); }

private:
    QuadBatch& batch_;
    std::unique_ptr<Font> regular_, bold_;
    std::unique_ptr<TextLayoutCache> layouts_;
    GlyphAtlas& atlas_;
};

}  // namespace dm
