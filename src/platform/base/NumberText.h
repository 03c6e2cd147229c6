#pragma once
#include <string>

namespace dm {
// The shortest plain decimal text that reads back as the same float: 3 gives "3", 0.1f "0.1",
// 10 "10".
std::string ShortestText(float value);
}  // namespace dm
