#pragma once
// The picture of the frame being drawn, read back from the default framebuffer before the swap
// (rows flipped to run from the top) and written as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
    // The pixel at x, y counted from the top left.
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

class Screenshot {
public:
    static Picture Read(int width, int height);
    // False with a message naming the file when it cannot be written.
    static bool WritePng(const Picture& picture, const std::string& file, std::string& error);
};

}  // namespace dm
