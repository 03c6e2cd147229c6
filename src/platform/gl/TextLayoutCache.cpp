/*
 * Finds a layout by a hash of its inputs, confirms it by full comparison, and builds it on a miss.
 * Get marks entries as used and Sweep clears the marks, so an entry goes at the second sweep after
 * its last use.
 */
#include "platform/gl/TextLayoutCache.h"

#include <cstring>
#include <functional>

namespace dm {

TextLayoutCache::Numbers TextLayoutCache::NumbersOf(const TextStyle& s, Vec2 boxMin, Vec2 boxSize) {
    auto bits = [](float f) {
        std::uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return b;
    };
    return {bits(s.size),     bits(s.wrapWidth), bits(s.sizeTagScale), bits(s.color.r), bits(s.color.g),
            bits(s.color.b),  bits(s.color.a),   bits(boxMin.x),       bits(boxMin.y),  bits(boxSize.x),
            bits(boxSize.y), static_cast<std::uint32_t>(s.bold), static_cast<std::uint32_t>(s.alignment)};
}

const TextLayout& TextLayoutCache::Get(const std::string& text, const TextStyle& style, Vec2 boxMin, Vec2 boxSize) {
    const Numbers numbers = NumbersOf(style, boxMin, boxSize);
    std::size_t hash = std::hash<std::string>{}(text);
    for (std::uint32_t n : numbers) hash = hash * 1000003u ^ n;
    // Different inputs can share a hash, so the numbers and the words are both compared; the
    // cheaper numbers go first.
    auto [first, last] = entries_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (it->second.numbers == numbers && it->second.text == text) {
            it->second.used = true;
            return it->second.layout;
        }
    ++built_;
    // A new entry starts as used, so it survives the next sweep. Later insertions do not move it,
    // which keeps the returned reference valid.
    auto it = entries_.emplace(hash, Entry{text, numbers, TextLayout::Build(text, style, boxMin, boxSize, regular_, bold_)});
    return it->second.layout;
}

void TextLayoutCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
}

}  // namespace dm
