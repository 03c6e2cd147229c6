#pragma once
// Comparing what the game's JSON reader makes of a text with what the library makes of it.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dm {

// The same value down to the kind of each number: the library's == takes 1, 1u and 1.0 alike.
inline bool SameJsonValue(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !SameJsonValue(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameJsonValue(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// What the library makes of a text, or nothing when it refuses it.
inline std::optional<nlohmann::json> LibraryJsonValue(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace dm
