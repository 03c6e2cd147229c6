/*
 * Turns laid-out glyphs into quads: each one is fetched from the atlas, placed by the transform
 * and queued in the batch. Layouts come from a cache built over the two fonts, and the atlas calls
 * back to flush the batch before it resets.
 */
#include "platform/gl/TextDrawer.h"

#include <algorithm>
#include <cmath>

namespace dm {

TextDrawer::TextDrawer(QuadBatch& batch, GlyphAtlas& atlas, std::vector<std::string>& errors)
    : batch_(batch), atlas_(atlas) {
    std::string error;
    regular_ = Font::Load(Font::kRegular, error);
    if (!error.empty()) errors.push_back(error);
    // Cleared so that a failure of the regular font is not reported again for the bold one.
    error.clear();
    bold_ = Font::Load(Font::kBold, error);
    if (!error.empty()) errors.push_back(error);
    layouts_ = std::make_unique<TextLayoutCache>(*regular_, *bold_);
    // Queued quads hold coordinates of the old glyphs, so they must be drawn before the atlas is
    // overwritten. The callback keeps this drawer's address, so the drawer must not move.
    atlas_.beforeReset = [this] { batch_.Flush(); };
}

float TextDrawer::QuantisedSize(float px) {
    // The step grows with the size: 27 becomes 28, 50 becomes 52 and 100 becomes 104.
    float step = px < 40 ? 2.0f : px < 96 ? 4.0f : 8.0f;
    return std::clamp(std::round(px / step) * step, 4.0f, 256.0f);
}

void TextDrawer::Draw(const TextLayout& layout, const Mat4& m, bool snap, Vec2 offset, const Rgba* colorOverride) {
    for (const LaidGlyph& g : layout.glyphs) {
        int pixels = std::max(1, static_cast<int>(std::lround(g.size)));
        // This may reset the atlas, so the coordinates are used at once and not kept across
        // glyphs.
        GlyphAtlas::Glyph a = atlas_.Get(g.bold ? *bold_ : *regular_, g.bold ? 1 : 0, g.codepoint, pixels);
        if (a.width <= 0 || a.height <= 0) continue;
        float x0 = g.pen.x + offset.x + static_cast<float>(a.left);
        // The atlas counts top downwards while the layout's y goes up, hence the subtraction: pen
        // 100 and top -12 put the upper edge at 112.
        float y1 = g.pen.y + offset.y - static_cast<float>(a.top);
        float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
        Vec3 bl, br, tr, tl;
        if (snap) {
            // Only one corner is rounded and the bitmap's whole size is added, so each texel
            // covers exactly one pixel; rounding corners separately could stretch the glyph.
            Vec3 p(m * Vec4(x0, y1 - h, 0, 1));
            bl = Vec3(std::round(p.x), std::round(p.y), p.z);
            br = bl + Vec3(w, 0, 0);
            tr = bl + Vec3(w, h, 0);
            tl = bl + Vec3(0, h, 0);
        } else {
            bl = Vec3(m * Vec4(x0, y1 - h, 0, 1));
            br = Vec3(m * Vec4(x0 + w, y1 - h, 0, 1));
            tr = Vec3(m * Vec4(x0 + w, y1, 0, 1));
            tl = Vec3(m * Vec4(x0, y1, 0, 1));
        }
        Rgba c = colorOverride ? *colorOverride : g.color;
        BatchVertex quad[4] = {{bl, {a.uvMin.x, a.uvMax.y}, c},
                               {br, {a.uvMax.x, a.uvMax.y}, c},
                               {tr, {a.uvMax.x, a.uvMin.y}, c},
                               {tl, {a.uvMin.x, a.uvMin.y}, c}};
        batch_.Quad(atlas_.Texture(), BlendKind::Alpha, quad);
    }
}

}  // namespace dm
