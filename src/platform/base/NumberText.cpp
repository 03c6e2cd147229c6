#include "platform/base/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace dm {

// std::to_chars for floats is missing from the web build's libc++, so the shortest form is
// searched for: the fewest decimals that read back exactly, or nine significant digits (which
// always do) for numbers too small or too large for that.
std::string ShortestText(float value) {
    char buf[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, double(value));
        if (std::strtof(buf, nullptr) == value) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9g", double(value));
    return buf;
}

}  // namespace dm
