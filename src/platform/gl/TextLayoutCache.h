#pragma once
// The layouts of the texts drawn lately, each kept with everything it was made from: the words,
// the style and the box (the fonts are the cache's own). A text asked for again as it was is
// not laid out again; so a frame in which no text changes lays out nothing, and a text grown to
// fit its box is fitted once, not at each frame.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/gl/TextLayout.h"

namespace dm {

class TextLayoutCache {
public:
    TextLayoutCache(const Font& regular, const Font& bold) : regular_(regular), bold_(bold) {}

    // The layout of TextLayout::Build for these inputs; it stays valid until the next Sweep.
    const TextLayout& Get(const std::string& text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize);
    // Drops the layouts not asked for since the last sweep; the renderer sweeps once a frame.
    void Sweep();

    // Layouts made since the process started, by every cache: how much laying out a frame does.
    static long Built() { return built_; }

private:
    // The style and the box, as bits: a NaN matches itself and nothing reads as what it is not.
    using Numbers = std::array<std::uint32_t, 13>;
    struct Entry {
        std::string text;
        Numbers numbers;
        TextLayout layout;
        bool used = true;
    };
    static Numbers NumbersOf(const TextStyle& style, Vec2 boxMin, Vec2 boxSize);

    const Font& regular_;
    const Font& bold_;
    std::unordered_multimap<std::size_t, Entry> entries_;  // by a hash of the words and the numbers
    static inline long built_ = 0;
};

}  // namespace dm
