/*
 * Checks JSON values for shape and range before converting them, and words the errors for those
 * that fail. The Read functions write their out argument only on success; on a mismatch they
 * report through ctx and return false. IsFloat and IsWholeIn run before the narrowing conversions,
 * which would not themselves notice a number that does not fit.
 */
#include "platform/object/FieldCodec.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace dm {

std::string Expected(const char* what, const Json& got) {
    std::string shown = got.dump();
    // Up to 40 bytes are shown whole; a longer text keeps 37 and gains three dots, 40 again.
    if (shown.size() > 40) {
        shown.resize(37);
        shown += "...";
    }
    return std::string("expected ") + what + ", got " + got.type_name() + " " + shown;
}

std::string OutOfRange(double min, double max, double got) {
    // JSON prints numbers the way they are authored: 10, 0.5, -100.
    // A whole number beyond a long long (2e23) is shown as a double: the cast would overflow.
    auto shown = [](double v) {
        if (v != std::trunc(v) || std::fabs(v) >= 0x1p62) return Json(v).dump();
        return Json(static_cast<long long>(v)).dump();
    };
    return "must be between " + shown(min) + " and " + shown(max) + ", not " + shown(got);
}

bool IsFloat(const Json& j) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // 1e39 is a finite double but beyond the float range, so it fails here.
    return std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max());
}

bool IsWholeIn(const Json& j, double min, double max) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // 2 and 2.0 pass, 2.5 does not; both bounds are inclusive.
    return (j.is_number_integer() || v == std::trunc(v)) && v >= min && v <= max;
}

bool ReadFloats(const Json& j, float* out, int count, const char* what, LoadContext& ctx) {
    static const char* keys[4] = {"x", "y", "z", "w"};
    // Numbers gather here first, so a bad last one leaves out untouched. count may be at most 4,
    // the size of v and keys.
    float v[4] = {0, 0, 0, 0};
    if (j.is_array() && static_cast<int>(j.size()) == count) {
        for (int i = 0; i < count; ++i) {
            if (!IsFloat(j[i])) return ctx.Error(Expected(what, j)), false;
            v[i] = j[i].get<float>();
        }
    } else if (j.is_object() && static_cast<int>(j.size()) == count) {
        // The object has exactly count keys, so once each expected key is found there is no room
        // for an unknown one.
        for (int i = 0; i < count; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end() || !IsFloat(*it)) return ctx.Error(Expected(what, j)), false;
            v[i] = it->get<float>();
        }
    } else {
        return ctx.Error(Expected(what, j)), false;
    }
    for (int i = 0; i < count; ++i) out[i] = v[i];
    return true;
}

bool ReadColor(const Json& j, Rgba& out, LoadContext& ctx) {
    const char* what = "a colour [r, g, b], [r, g, b, a] (0..1) or \"#rrggbb\"/\"#rrggbbaa\"";
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return ctx.Error(Expected(what, j)), false;
        if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            return ctx.Error(Expected(what, j)), false;
        // Reads the i-th pair of hex digits: for "#ff8000", byte(1) takes "80", which is 128, and
        // gives 128 / 255, about 0.502.
        auto byte = [&](int i) { return std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16) / 255.0f; };
        out = {byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0f};
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return ctx.Error(Expected(what, j)), false;
    // Alpha starts at 1, so three numbers give an opaque colour.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!IsFloat(j[i])) return ctx.Error(Expected(what, j)), false;
        v[i] = j[i].get<float>();
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadEnum(const Json& j, int& out, const std::vector<std::pair<std::string, int>>& names, LoadContext& ctx) {
    std::string list;
    for (auto& [n, v] : names) list += (list.empty() ? "" : ", ") + n;
    if (j.is_string()) {
        for (auto& [n, v] : names)
            if (n == j.get<std::string>()) {
                out = v;
                return true;
            }
        ctx.Error("unknown value \"" + j.get<std::string>() + "\" (one of: " + list + ")");
        return false;
    }
    // Tested before get<int>, so a number too large for an int is reported as a mismatch and not
    // cut.
    if (IsWholeIn(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
        int v = j.get<int>();
        for (auto& [n, value] : names)
            if (value == v) {
                out = v;
                return true;
            }
        // With no names to compare against, any int is accepted; a string still fails above.
        if (names.empty()) {
            out = v;
            return true;
        }
        ctx.Error("value " + std::to_string(v) + " is not one of: " + list);
        return false;
    }
    ctx.Error(Expected(("one of: " + list).c_str(), j));
    return false;
}

}  // namespace dm
