#pragma once
// A throwaway assets folder for tests that need their own files; the real one comes back after.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Assets.h"

namespace dm::test {

class TempAssets {
public:
    TempAssets() : previous_(Assets::Root()) {
        root_ = std::filesystem::temp_directory_path() /
                ("deckmarch-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Assets::Clear();
        Assets::SetRoot(root_);
    }
    ~TempAssets() {
        Assets::Clear();
        Assets::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
    static inline int counter_ = 0;
};

}  // namespace dm::test
