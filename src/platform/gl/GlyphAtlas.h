#pragma once
// Glyphs rasterised at the exact pixel size they are drawn at (so text is crisp at every size),
// packed on shelves into one single-channel texture as they are first needed, next to a few
// pinned pictures (plain white, the particle dot) so that most quads share this one texture.
// When the atlas is full it starts over, pins kept in place; `beforeReset` lets the caller
// draw what still uses the old glyphs.
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/base/Math.h"
#include "platform/gl/Gl.h"

namespace dm {

class Font;

class GlyphAtlas {
public:
    struct Glyph {
        Vec2 uvMin{0, 0}, uvMax{0, 0};  // uvMin at the bitmap's top-left
        int width = 0, height = 0;
        int left = 0, top = 0;  // from the pen, y down
    };

    explicit GlyphAtlas(int size = 2048);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // `face` tells fonts apart (0 regular, 1 bold); `pixels` is the rounded font size.
    Glyph Get(const Font& font, int face, std::uint32_t codepoint, int pixels);
    // Places a coverage picture for good; returns its texture rectangle (min, max), inset by half
    // a texel so filtering never reaches its neighbours. Pin before any glyph.
    Vec4 Pin(int width, int height, const std::vector<std::uint8_t>& coverage);
    GLuint Texture() const { return texture_; }
    std::function<void()> beforeReset;

private:
    void Reset();
    // Shelf space for a bitmap (with padding), starting over when full; false if it never fits.
    bool Place(int width, int height, int& x, int& y);
    void Upload(int x, int y, int width, int height, const std::uint8_t* coverage);
    int size_;
    struct Pinned {
        int x, y, width, height;
        std::vector<std::uint8_t> coverage;
    };
    std::vector<Pinned> pins_;
    GLuint texture_ = 0;
    std::map<std::tuple<int, int, std::uint32_t>, Glyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace dm
