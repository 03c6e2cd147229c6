/*
 * Fills one single-channel texture shelf by shelf and remembers where each glyph went. Get answers
 * from its map, or else rasterises, asks Place for room and uploads. Place calls Reset when no
 * shelf fits below, so any Get that misses may make glyph coordinates handed out earlier stale.
 * Pinned rectangles outlive a Reset because the pins are placed again first, in the same order.
 */
#include "platform/gl/GlyphAtlas.h"

#include <vector>

#include "platform/gl/Font.h"

namespace dm {

GlyphAtlas::GlyphAtlas(int size) : size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(size) * size, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::Upload(int x, int y, int w, int h, const std::uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Coverage rows are tightly packed bytes; GL's default alignment of 4 would misread widths
    // that are not multiples of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

void GlyphAtlas::Reset() {
    // Must run before anything is forgotten, as later uploads overwrite the old glyphs. The texels
    // themselves are left alone, so pins need only their room reserved again, not another upload.
    if (beforeReset) beforeReset();
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // Pins come first, so they land where they were.
    for (auto& p : pins_) {
        int x, y;
        Place(p.width, p.height, x, y);
    }
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    const int pad = 1;
    if (w + pad > size_ || h + pad > size_) return false;
    // In a 2048 atlas, a bitmap 20 wide at shelfX_ 2030 would need 2051, so it opens a new shelf
    // below the tallest item of this one.
    if (shelfX_ + w + pad > size_) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + pad > size_) {
        Reset();
        if (shelfX_ + w + pad > size_) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_;
            shelfHeight_ = 0;
        }
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + pad;
    shelfHeight_ = std::max(shelfHeight_, h + pad);
    return true;
}

Vec4 GlyphAtlas::Pin(int w, int h, const std::vector<std::uint8_t>& coverage) {
    int x = 0, y = 0;
    Place(w, h, x, y);
    Upload(x, y, w, h, coverage.data());
    pins_.push_back({x, y, w, h, coverage});
    float inv = 1.0f / static_cast<float>(size_);
    // A pin 4 texels wide at x = 0 in a 2048 atlas spans u from 0.5/2048 to 3.5/2048; one texel
    // wide, it shrinks to that texel's centre.
    return Vec4((static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv,
                (static_cast<float>(x + w) - 0.5f) * inv, (static_cast<float>(y + h) - 0.5f) * inv);
}

GlyphAtlas::Glyph GlyphAtlas::Get(const Font& font, int face, std::uint32_t cp, int pixels) {
    auto key = std::make_tuple(face, pixels, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphBitmap bitmap = font.Rasterize(cp, static_cast<float>(pixels));
    Glyph g;
    g.width = bitmap.width;
    g.height = bitmap.height;
    g.left = bitmap.left;
    g.top = bitmap.top;
    int x = 0, y = 0;
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!Place(bitmap.width, bitmap.height, x, y)) return glyphs_[key] = Glyph{};  // too big: drawn as nothing
        Upload(x, y, bitmap.width, bitmap.height, bitmap.coverage.data());
        float inv = 1.0f / static_cast<float>(size_);
        g.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y)) * inv;
        g.uvMax = Vec2(static_cast<float>(x + bitmap.width), static_cast<float>(y + bitmap.height)) * inv;
    }
    // Stored after Place, whose Reset may have emptied the map. Blank glyphs are kept too, taking
    // no room in the atlas.
    return glyphs_[key] = g;
}

}  // namespace dm
