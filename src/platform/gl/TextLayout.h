#pragma once
// Lays a text out in pixels: UTF-8 decoding, rich-text tags, line breaks at spaces to fit a
// width, and alignment in a box. Tags: <b>...</b>, <color=#rrggbb[aa]>...</color>,
// <size=N>...</size> (N in the units of the text's font size); a tag that is not understood is text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/TextAlignment.h"

namespace dm {

class Font;

struct TextStyle {
    float size = 28;  // pixels
    bool bold = false;
    Rgba color{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    float wrapWidth = 0;  // 0: break only at line ends
    float sizeTagScale = 1;  // pixels per unit of a <size=N> tag (the text's own scale)
};

struct LaidGlyph {
    std::uint32_t codepoint;
    bool bold;
    float size;
    Vec2 pen;  // on the baseline, pixels, y up
    Rgba color;
};

class TextLayout {
public:
    std::vector<LaidGlyph> glyphs;
    Vec2 extent{0, 0};  // widest line, all lines' height

    // `boxMin`, `boxSize`: the box the text is aligned in (y up); a zero box aligns the text
    // around a point.
    static TextLayout Build(const std::string& text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize,
                            const Font& regular, const Font& bold);
};

// UTF-8 to code points; a broken sequence gives U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(const std::string& text);

}  // namespace dm
