#pragma once
// The names of the scenes the game ships, sorted: for tests that go through each of them.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace dm::test {

inline std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(DECKMARCH_SOURCE_ASSETS) / "scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace dm::test
