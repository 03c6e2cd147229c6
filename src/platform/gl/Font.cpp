/*
 * Wraps stb_truetype behind pixel sizes: metrics are kept in font units and multiplied by Scale on
 * each query. Load always returns an object; when the file fails, data_ is left empty, which is
 * what marks a placeholder, and the default metrics remain. The other methods take a separate path
 * for a placeholder, because info_ is set up only for a real font.
 */
#include "platform/gl/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace dm {

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::unique_ptr<Font> f(new Font());
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "font file " + path + " not found; texts are drawn as boxes (install fonts-dejavu-core)";
        return f;
    }
    // stb_truetype keeps a pointer to these bytes instead of copying them, so data_ must stay
    // unchanged for as long as the font is used.
    f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int offset = stbtt_GetFontOffsetForIndex(f->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f->info_, f->data_.data(), offset)) {
        error = "font file " + path + " is not a TrueType font; texts are drawn as boxes";
        f->data_.clear();
        return f;
    }
    stbtt_GetFontVMetrics(&f->info_, &f->ascent_, &f->descent_, &f->lineGap_);
    return f;
}

float Font::Scale(float size) const {
    // The placeholder has 1000 units to the em, so at size 20 its ascent of 800 becomes 16 pixels.
    return IsPlaceholder() ? size / 1000.0f : stbtt_ScaleForMappingEmToPixels(&info_, size);
}

float Font::Ascent(float size) const { return static_cast<float>(ascent_) * Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(descent_) * Scale(size); }
float Font::LineHeight(float size) const { return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size); }

float Font::Advance(std::uint32_t cp, float size) const {
    if (IsPlaceholder()) return cp == ' ' ? 0.35f * size : 0.65f * size;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, static_cast<int>(cp), &advance, &bearing);
    return static_cast<float>(advance) * Scale(size);
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, float size) const {
    if (IsPlaceholder()) return 0;
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(left), static_cast<int>(right))) *
           Scale(size);
}

GlyphBitmap Font::Rasterize(std::uint32_t cp, float size) const {
    GlyphBitmap g;
    // Blank characters give an empty bitmap; the pen still has to move by Advance.
    if (cp == ' ' || cp == '\t') return g;
    if (IsPlaceholder()) {
        // A hollow box the size of a capital letter.
        g.width = std::max(3, static_cast<int>(0.5f * size));
        g.height = std::max(3, static_cast<int>(0.7f * size));
        g.left = std::max(1, static_cast<int>(0.07f * size));
        g.top = -g.height;
        int line = std::max(1, static_cast<int>(size / 14));
        g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (x < line || y < line || x >= g.width - line || y >= g.height - line)
                    g.coverage[static_cast<std::size_t>(y) * g.width + x] = 255;
        return g;
    }
    float scale = Scale(size);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.left = x0;
    g.top = y0;
    // Checked before the product below, where a negative side would turn into a huge size.
    if (g.width <= 0 || g.height <= 0) return GlyphBitmap{};
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    stbtt_MakeCodepointBitmap(&info_, g.coverage.data(), g.width, g.height, g.width, scale, scale,
                              static_cast<int>(cp));
    return g;
}

}  // namespace dm
