#pragma once
// A TrueType font read with stb_truetype: metrics and glyph coverage at any pixel size. A font
// file that cannot be read gives a placeholder that draws every character as a hollow box.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <stb_truetype.h>

namespace dm {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // offset of the bitmap's top-left corner from the pen, y down
    std::vector<std::uint8_t> coverage;  // width * height, rows from the top
};

class Font {
public:
    // The default faces of the game.
    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Reads a font; on failure sets `error` (naming the file) and gives the placeholder.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error);
    bool IsPlaceholder() const { return data_.empty(); }

    // Metrics in pixels for a font size (the em square's height in pixels).
    float Ascent(float size) const;
    float Descent(float size) const;  // negative: below the baseline
    float LineHeight(float size) const;
    float Advance(std::uint32_t codepoint, float size) const;
    float Kerning(std::uint32_t left, std::uint32_t right, float size) const;
    GlyphBitmap Rasterize(std::uint32_t codepoint, float size) const;

private:
    Font() = default;
    float Scale(float size) const;
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    int ascent_ = 800, descent_ = -200, lineGap_ = 0;  // font units; the placeholder's em is 1000
};

}  // namespace dm
