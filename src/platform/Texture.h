#pragma once
// A picture in memory (RGBA, 8 bits a channel, rows from the top), loaded from PNG files under
// the assets folder, or made as a solid colour. Sprite fields of the game are textures.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/DataAsset.h"
#include "platform/LoadContext.h"
#include "platform/Math.h"

namespace dm {

class Texture : public DataAsset {
public:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
    // Nine-slice borders in pixels (left, bottom, right, top); zero for a plain picture.
    Vec4 border{0, 0, 0, 0};

    // A 1 x 1 texture of one colour, owned by the texture cache (the GUI pass's full-screen fills).
    static Texture* Solid(const Rgba& color);
    // Loads a PNG; errors name the file.
    static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& file, LoadContext& ctx);
    // Bumped whenever pixels change, so renderers know to upload again.
    int version = 0;
};

using Sprite = Texture;

}  // namespace dm
