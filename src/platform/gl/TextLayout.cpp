/*
 * Builds a text's layout in stages: bytes become code points, Parse turns these into items that
 * carry their own weight, size and colour, and Build breaks the items into lines, measures them
 * and places the glyphs. Lines are kept as index ranges into the items, so the later passes read
 * the same data. The whole height must be known before the first baseline can be set, which is why
 * measuring and placing are separate passes.
 */
#include "platform/gl/TextLayout.h"

#include <algorithm>

#include "platform/gl/Font.h"

namespace dm {

std::vector<std::uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow; 4 marks a byte that cannot start a sequence.
        std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        // The mask keeps the lead byte's payload bits. C3 A9 has one extra byte: C3 & 1F is 3,
        // then 3 << 6 | 29 gives E9.
        std::uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
        bool ok = extra < 4 && i + extra < s.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only one byte is skipped, so a valid character right behind it
        // is still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

namespace {
struct Item {
    std::uint32_t cp;
    bool bold;
    float size;
    Rgba color;
};

// Leaves `out` alone on failure. The digits are checked first, so stoul cannot throw; without an
// alpha pair alpha stays 1.
bool ParseColor(const std::string& v, Rgba& out) {
    if ((v.size() != 7 && v.size() != 9) || v[0] != '#' || v.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    float value[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; 1 + 2 * k < v.size(); ++k)
        value[k] = static_cast<float>(std::stoul(v.substr(1 + 2 * k, 2), nullptr, 16)) / 255.0f;
    out = {value[0], value[1], value[2], value[3]};
    return true;
}

// Applies the tags; what is not a known tag stays text.
std::vector<Item> Parse(const std::vector<std::uint32_t>& cps, const TextStyle& style) {
    std::vector<Item> items;
    // Each stack starts with the style's own value, which closing tags may not pop, so back() is
    // valid throughout. A closing tag with nothing open therefore counts as unknown and shows as
    // text.
    std::vector<bool> bold{style.bold};
    std::vector<Rgba> color{style.color};
    std::vector<float> size{style.size};
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '<') {
            std::size_t end = i + 1;
            while (end < cps.size() && cps[end] != '>' && cps[end] != '<' && end - i < 40) ++end;
            if (end < cps.size() && cps[end] == '>') {
                std::string tag;
                // Characters outside ASCII become '?', which no known tag contains.
                for (std::size_t k = i + 1; k < end; ++k) tag += cps[k] < 0x80 ? static_cast<char>(cps[k]) : '?';
                bool known = true;
                Rgba c;
                if (tag == "b") bold.push_back(true);
                else if (tag == "/b" && bold.size() > 1) bold.pop_back();
                else if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) color.push_back(c);
                else if (tag == "/color" && color.size() > 1) color.pop_back();
                else if (tag.rfind("size=", 0) == 0 && tag.size() > 5 &&
                         tag.find_first_not_of("0123456789", 5) == std::string::npos && tag.size() < 10)
                    size.push_back(std::max(1.0f, std::stof(tag.substr(5)) * style.sizeTagScale));
                else if (tag == "/size" && size.size() > 1) size.pop_back();
                else known = false;
                if (known) {
                    i = end;
                    continue;
                }
            }
        }
        items.push_back({cps[i], bold.back(), size.back(), color.back()});
    }
    return items;
}
}  // namespace

TextLayout TextLayout::Build(const std::string& text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize,
                             const Font& regular, const Font& boldFont) {
    TextLayout out;
    std::vector<Item> items = Parse(DecodeUtf8(text), style);
    auto fontOf = [&](const Item& it) -> const Font& { return it.bold ? boldFont : regular; };

    struct Line {
        std::size_t begin, end;  // items
        float width = 0;
        float size = 0;  // largest size on the line
    };
    std::vector<Line> lines;
    std::size_t begin = 0;
    // The <= lets an empty text, or one that ends in a line break, still give a last empty line.
    while (begin <= items.size()) {
        Line line{begin, begin};
        float x = 0;
        std::size_t lastSpace = SIZE_MAX;
        std::size_t i = begin;
        for (; i < items.size() && items[i].cp != '\n'; ++i) {
            const Item& it = items[i];
            float advance = fontOf(it).Advance(it.cp, it.size);
            if (i > begin) advance += fontOf(it).Kerning(items[i - 1].cp, it.cp, it.size);
            // A line breaks only after a space has been seen, so a single word wider than the
            // limit runs over it. Spaces themselves never cause a break.
            if (style.wrapWidth > 0 && x + advance > style.wrapWidth && it.cp != ' ' && lastSpace != SIZE_MAX) break;
            if (it.cp == ' ') lastSpace = i;
            x += advance;
        }
        bool wrapped = i < items.size() && items[i].cp != '\n';
        // The space at the break belongs to neither line. With advances of 10 and a limit of 40,
        // "aa bb" stops at the last b; the first line is items 0 to 2 (end excluded) and the next
        // begins at 3.
        line.end = wrapped ? lastSpace : i;
        lines.push_back(line);
        begin = wrapped ? lastSpace + 1 : i + 1;
        if (i >= items.size() && !wrapped) break;
    }

    float total = 0;
    for (auto& line : lines) {
        float x = 0;
        // Starting from the style's size gives empty lines a height and keeps small tagged text
        // from pulling lines together.
        line.size = style.size;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& it = items[i];
            if (i > line.begin) x += fontOf(it).Kerning(items[i - 1].cp, it.cp, it.size);
            x += fontOf(it).Advance(it.cp, it.size);
            line.size = std::max(line.size, it.size);
        }
        line.width = x;
        total += regular.LineHeight(line.size);
        out.extent.x = std::max(out.extent.x, x);
    }
    out.extent.y = total;

    int a = static_cast<int>(style.alignment);
    int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
    float boxTop = boxMin.y + boxSize.y;
    // Top edge of the first line, y up. In the middle row a box from 0 to 100 with 40 of text
    // gives 70, leaving 30 on both sides.
    float top = row == 0 ? boxTop : row == 1 ? boxMin.y + (boxSize.y + total) * 0.5f : boxMin.y + total;
    for (auto& line : lines) {
        float lineX = column == 0 ? boxMin.x : column == 1 ? boxMin.x + (boxSize.x - line.width) * 0.5f
                                                           : boxMin.x + boxSize.x - line.width;
        float baseline = top - regular.Ascent(line.size);
        float x = lineX;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& it = items[i];
            // Kerning and advances must add up as in the measuring pass, or centred and
            // right-aligned lines would be off.
            if (i > line.begin) x += fontOf(it).Kerning(items[i - 1].cp, it.cp, it.size);
            if (it.cp != ' ') out.glyphs.push_back({it.cp, it.bold, it.size, {x, baseline}, it.color});
            x += fontOf(it).Advance(it.cp, it.size);
        }
        top -= regular.LineHeight(line.size);
    }
    return out;
}

}  // namespace dm
