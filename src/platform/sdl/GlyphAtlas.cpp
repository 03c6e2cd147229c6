/*
 * Packs rasterized glyphs into one square, single-channel GL texture and remembers where each
 * went. Get answers from the map when it can; otherwise it rasterizes, places the bitmap on the
 * current shelf, uploads it and stores its metrics and texture coordinates. When the shelves reach
 * the bottom, Reset empties the atlas and filling starts again at the first corner.
 */
#include "platform/sdl/GlyphAtlas.h"

#include <vector>

#include "platform/sdl/Font.h"

namespace dm {

GlyphAtlas::GlyphAtlas(int size) : size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(size) * size, 0);
    // Coverage rows are one byte a pixel without padding; GL's default alignment of 4 would
    // misread widths that are not multiples of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage in every channel: a premultiplied white glyph, drawn by the same shader as pictures.
    GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::Reset() {
    // Runs while the texture still holds the old glyphs: coordinates handed out earlier stop being
    // valid once new uploads overwrite them.
    if (beforeReset) beforeReset();
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::Get(const Font& font, int face, std::uint32_t cp, int pixels) {
    // The font is not part of the key, so callers must give each font its own face number.
    auto key = std::make_tuple(face, pixels, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphBitmap bitmap = font.Rasterize(cp, static_cast<float>(pixels));
    const int pad = 1;
    if (bitmap.width + pad > size_ || bitmap.height + pad > size_) return glyphs_[key];  // too big: drawn as nothing
    // With size_ 256, a glyph 10 wide at shelfX_ 250 would need 261, so it opens a new shelf below
    // the tallest glyph of this one.
    if (shelfX_ + bitmap.width + pad > size_) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    // One reset is enough: the size check above ensures that the glyph fits in an empty atlas.
    if (shelfY_ + bitmap.height + pad > size_) Reset();
    Glyph g;
    g.width = bitmap.width;
    g.height = bitmap.height;
    g.left = bitmap.left;
    g.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap.coverage.data());
        float inv = 1.0f / static_cast<float>(size_);
        g.uvMin = Vec2(static_cast<float>(shelfX_), static_cast<float>(shelfY_)) * inv;
        g.uvMax = Vec2(static_cast<float>(shelfX_ + bitmap.width), static_cast<float>(shelfY_ + bitmap.height)) * inv;
        shelfX_ += bitmap.width + pad;
        shelfHeight_ = std::max(shelfHeight_, bitmap.height + pad);
    }
    return glyphs_[key] = g;
}

}  // namespace dm
