#pragma once
// A picture in memory (RGBA, 8 bits a channel, rows from the top), loaded from PNG files under
// the assets folder, or made as a solid colour. Sprite fields of the game are textures.
// A picture that needs more than its pixels (the borders of a nine-slice panel) is authored as
// {"type": "Texture", "file": "art/ui/panel.png", "border": [16, 16, 16, 16]}.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/object/LoadContext.h"
#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Texture : public DataAsset {
public:
    int width = 0;
    int height = 0;
    // width * height * 4; empty when pictures are not decoded on load (a run that draws nothing)
    std::vector<std::uint8_t> pixels;
    // Nine-slice borders in pixels (left, bottom, right, top); zero for a plain picture.
    Vec4 border{0, 0, 0, 0};
    std::string file;  // the PNG of an authored texture, relative to the assets folder
    // Bumped whenever pixels change, so renderers know to upload again.
    int version = 0;

    static void Describe(TypeBuilder<Texture>& t);
    void OnLoaded(LoadContext& ctx) override;

    // A 1 x 1 texture of one colour, owned by the texture cache (the GUI pass's full-screen fills).
    static Texture* Solid(const Rgba& color);
    // Loads a PNG; errors name the file.
    // The largest picture side the game draws (what every phone's GPU takes); a larger one is
    // refused from its header, before its pixels are decoded.
    static constexpr int kMaxSide = 4096;
    static constexpr std::size_t kMaxFileBytes = std::size_t(32) << 20;
    static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& file, LoadContext& ctx);
    // The same from the file's bytes; errors go to the context's file.
    static std::unique_ptr<Texture> DecodePng(std::string_view bytes, LoadContext& ctx);
    // What stands in for a picture that is missing or broken: a magenta and black checkerboard
    // that nobody mistakes for art.
    static std::unique_ptr<Texture> Placeholder();
    bool IsPlaceholder() const { return placeholder_; }

private:
    bool placeholder_ = false;
};

using Sprite = Texture;

}  // namespace dm
