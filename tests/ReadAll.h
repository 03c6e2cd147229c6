#pragma once
// The whole of a file's bytes, for tests that compare what a run wrote ("" when it is missing).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace dm::test {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace dm::test
