#include "platform/base/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dm {

// The fewest decimals that read back exactly, or nine significant digits (which always do) for
// numbers too small or too large for that.
std::string ShortestText(float value) {
    // Whole numbers, the usual case (a life, a cost), read the same without a round trip
    // through printf; -0 keeps its sign below.
    if (value == std::trunc(value) && std::fabs(value) < 1e9f && !(value == 0 && std::signbit(value)))
        return std::to_string(static_cast<long long>(value));
    char buf[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, double(value));
        if (std::strtof(buf, nullptr) == value) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9g", double(value));
    return buf;
}

bool ReadFiniteNumber(const std::string& text, double& out) {
    // strtod also takes leading spaces, a plus sign and hexadecimal, which a number here is not.
    if (text.empty() || text.find_first_not_of("0123456789.-eE") != std::string::npos) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace dm
