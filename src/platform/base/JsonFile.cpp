/*
 * Turns a file or a text into a shared, read-only JSON value, or into the reason why not.
 * ParseJsonFile reads the bytes under the size limit and hands them to ParseJsonText, which checks
 * the nesting, tries ReadPlainJson and falls back on the library's parser. Failures come back as
 * null or false with the error set; the parser's exceptions end here.
 */
#include "platform/base/JsonFile.h"

#include <array>
#include <fstream>
#include <string_view>

#include "platform/base/detail/PlainJson.h"

namespace dm {
namespace {

std::string LineColumn(const std::string& text, std::size_t byte) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens level kMaxJsonDepth + 1, or npos. Brackets inside
// strings do not count. Every file the game reads passes here first, so the bytes that change
// nothing (most of them) are stepped over by a table.
std::size_t TooDeepAt(const std::string& text) {
    static constexpr auto kMarks = [] {
        std::array<bool, 256> marks{};
        for (const unsigned char c : std::string_view("\"\\[]{}")) marks[c] = true;
        return marks;
    }();
    int depth = 0;
    bool inString = false;
    const std::size_t size = text.size();
    // Unsigned, since a plain char can be negative for bytes from 128 up and would index outside
    // the table.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < size; ++i) {
        while (i < size && !kMarks[bytes[i]]) ++i;
        if (i == size) break;
        const unsigned char c = bytes[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

}  // namespace

std::string LargerThan(std::size_t maxBytes) { return "is larger than " + std::to_string(maxBytes >> 20) + " MB"; }

bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& error, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = kCannotBeRead;
        return false;
    }
    text.clear();
    char buffer[1 << 16];
    // The last, short read fails but still leaves its bytes in gcount, so the second test keeps
    // them; the read after it yields zero and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, std::size_t(in.gcount()));
        // Checked after each piece, so an endless stream is dropped at most one buffer past the
        // limit.
        if (text.size() > maxBytes) {
            text.clear();
            error = LargerThan(maxBytes);
            return false;
        }
    }
    // The loop also ends at the normal end of the file; only bad() tells a real read error from
    // that.
    if (in.bad()) {
        error = kCannotBeRead;
        return false;
    }
    return true;
}

std::shared_ptr<const Json> ParseJsonText(const std::string& text, std::string& error) {
    if (std::size_t at = TooDeepAt(text); at != std::string::npos) {
        error = LineColumn(text, at) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return nullptr;
    }
    if (auto plain = ReadPlainJson(text)) return std::make_shared<const Json>(std::move(*plain));
    try {
        return std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        auto colon = what.rfind(": ");
        // The library counts bytes from 1, so byte 5 is offset 4; 0 stays 0 rather than wrapping
        // around.
        error = LineColumn(text, e.byte == 0 ? 0 : e.byte - 1) + ": not valid JSON (" +
                (colon == std::string::npos ? what : what.substr(colon + 2)) + ")";
        return nullptr;
    } catch (const Json::exception& e) {
        // A number too large for a double (1e400) is the library's out_of_range, not a parse error.
        std::string what = e.what();
        // Cuts the library's bracketed exception name; this kind carries no byte position, so no
        // line is given.
        auto bracket = what.find("] ");
        error = "not valid JSON (" + (bracket == std::string::npos ? what : what.substr(bracket + 2)) + ")";
        return nullptr;
    }
}

std::shared_ptr<const Json> ParseJsonFile(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadWholeFile(file, text, error)) return nullptr;
    return ParseJsonText(text, error);
}

}  // namespace dm
