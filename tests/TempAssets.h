/*
 * Points Assets at a new empty folder for as long as the object lives, then restores the earlier
 * root and deletes the folder. Tests fill it with Write and WriteWav, using paths relative to the
 * root.
 */
#pragma once
// A throwaway assets folder for tests that need their own files; the real one comes back after.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Assets.h"

namespace dm::test {

class TempAssets {
public:
    TempAssets() : previous_(Assets::Root()) {
        // Process id and counter keep parallel runs and several folders in one run apart: process
        // 4711 names its first two deckmarch-test-4711-0 and deckmarch-test-4711-1.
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
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor, which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A mono 16-bit WAV of `seconds` at `rate` frames a second (1000 makes lengths exact).
    void WriteWav(const std::string& relative, double seconds, int rate = 1000) const {
        // Adding 0.5 rounds to the nearest frame: 0.25 s at 1000 gives 250 frames, so 500 bytes of
        // data and a RIFF size of 536.
        const auto frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
        std::string b = "RIFF" + U32(36 + 2 * frames) + "WAVEfmt " + U32(16) + U16(1) + U16(1) + U32(rate) +
                        U32(2 * rate) + U16(2) + U16(16) + "data" + U32(2 * frames);
        // Alternates -8192 and 8192, so the sound is not silence.
        for (std::uint32_t i = 0; i < frames; ++i) b += U16(i % 2 ? 0x2000 : 0xE000);
        Write(relative, b);
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    // Low byte first, as WAV requires: 1000 (0x03E8) becomes E8 03.
    static std::string U16(std::uint32_t v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
    static std::string U32(std::uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

    std::filesystem::path previous_;
    std::filesystem::path root_;
    static inline int counter_ = 0;
};

}  // namespace dm::test
