#include "platform/base/detail/PlainJson.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace dm {
namespace {

using Json = nlohmann::json;

class Reader {
public:
    explicit Reader(std::string_view text)
        : at_(text.data()), end_(text.data() + text.size()), pointIsDot_(*std::localeconv()->decimal_point == '.') {}

    // The whole text: one value between white space.
    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    bool Value(Json& out) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return Object(out);
            case '[': return Array(out);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't': return Word("true", out, true);
            case 'f': return Word("false", out, false);
            case 'n': return Word("null", out, nullptr);
            default: return Number(out);
        }
    }

    bool Object(Json& out) {
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        return List('}', [&] {
            std::string key;
            if (at_ == end_ || *at_ != '"' || !String(key)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            // A key given twice keeps its first place and its last value, as the library's does.
            return Value(members[std::move(key)]);
        });
    }

    bool Array(Json& out) {
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        return List(']', [&] { return Value(items.emplace_back()); });
    }

    // From the opening bracket to `close`: items read by `item`, between commas.
    template <class Item>
    bool List(char close, Item&& item) {
        ++at_;
        SkipSpace();
        if (Take(close)) return true;
        while (true) {
            if (!item()) return false;
            SkipSpace();
            if (Take(close)) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    // From the opening quote; the text in UTF-8 with its escapes undone. Control characters and
    // bytes that are not well-formed UTF-8 are refused, as the library refuses them.
    bool String(std::string& out) {
        ++at_;
        while (true) {
            const char* start = at_;
            while (at_ != end_ && static_cast<unsigned char>(*at_) >= 0x20 && *at_ != '"' && *at_ != '\\' &&
                   static_cast<unsigned char>(*at_) < 0x80)
                ++at_;
            out.append(start, at_);
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape(out)) return false;
            } else if (!Utf8(out)) {
                return false;
            }
        }
    }

    bool Escape(std::string& out) {
        if (++at_ == end_) return false;
        const char c = *at_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // the second half of a pair alone
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        if (end_ - at_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return false;
            code = code << 4 | std::uint32_t(digit);
        }
        return true;
    }

    // One character of two to four bytes, well formed (no overlong form, no surrogate, nothing
    // past U+10FFFF), copied as it is.
    bool Utf8(std::string& out) {
        const auto byte = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(at_[i]); };
        const unsigned char lead = byte(0);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end_ - at_ < length || byte(1) < low || byte(1) > high) return false;
        for (int i = 2; i < length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
        out.append(at_, std::size_t(length));
        at_ += length;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: an integer when it has neither fraction nor
    // exponent (unsigned when not negative), else a double, as the library reads them.
    bool Number(Json& out) {
        const char* start = at_;
        bool integer = true;
        if (at_ != end_ && *at_ == '-') ++at_;
        if (at_ == end_) return false;
        if (*at_ == '0') ++at_;
        else if (!Digits()) return false;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (!Digits()) return false;
            integer = false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!Digits()) return false;
            integer = false;
        }
        // Out of range: an integer beyond 64 bits becomes a double in the library, a double
        // beyond range an error; both are the library's to read.
        if (integer && *start == '-') {
            std::int64_t v = 0;
            if (std::from_chars(start, at_, v).ec != std::errc()) return false;
            out = v;
        } else if (integer) {
            std::uint64_t v = 0;
            if (std::from_chars(start, at_, v).ec != std::errc()) return false;
            out = v;
        } else {
            // As the library reads a double: strtod, in a copy that ends where the number does.
            char copy[64];
            const std::size_t length = std::size_t(at_ - start);
            if (length >= sizeof copy || !pointIsDot_) return false;
            std::memcpy(copy, start, length);
            copy[length] = '\0';
            const double v = std::strtod(copy, nullptr);
            if (!std::isfinite(v)) return false;
            out = v;
        }
        return true;
    }

    bool Digits() {
        const char* start = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return at_ != start;
    }

    template <class T>
    bool Word(std::string_view word, Json& out, T value) {
        if (std::string_view(at_, std::size_t(end_ - at_)).substr(0, word.size()) != word) return false;
        at_ += word.size();
        out = value;
        return true;
    }

    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    const char* at_;
    const char* end_;
    // strtod reads the locale's decimal point; under another than '.' doubles are the library's.
    bool pointIsDot_;
};

}  // namespace

std::optional<Json> ReadPlainJson(std::string_view text) {
    Json out;
    if (!Reader(text).Document(out)) return std::nullopt;
    return out;
}

}  // namespace dm
