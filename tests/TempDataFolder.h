/*
 * Points DataFolder at a unique path under the system's temporary directory for the lifetime of
 * one object, with helpers to write, read and list files there. The constructor does not create
 * the folder; the first Write does.
 */
#pragma once
// A throwaway data folder for the player's files, set for the test and removed after it.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/DataFolder.h"

namespace dm::test {

class TempDataFolder {
public:
    TempDataFolder() {
        // The process id separates test processes running side by side, the counter separates
        // objects within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("deckmarch-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(path_);
        DataFolder::Set(path_);
    }
    ~TempDataFolder() {
        DataFolder::Reset();
        // With an error code a failed removal is ignored, where a throw from a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(path_);
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names of the files in the folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        std::error_code ec;
        // A folder not yet created gives an empty list.
        for (auto& e : std::filesystem::directory_iterator(path_, ec)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
    static inline int counter_ = 0;
};

}  // namespace dm::test
