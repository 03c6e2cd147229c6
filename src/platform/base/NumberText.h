#pragma once
// Numbers to and from text, the same in every build (the web build's libc++ has no std::to_chars
// or std::from_chars for floating point).
#include <string>

namespace dm {
// The shortest plain decimal text that reads back as the same float: 3 gives "3", 0.1f "0.1",
// 10 "10".
std::string ShortestText(float value);
// Whether the whole text is a finite decimal number ("0.02", "-3", "1e3"; not " 1", "1x", "inf").
bool ReadFiniteNumber(const std::string& text, double& out);
}  // namespace dm
