#include "platform/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/assets/Assets.h"
#include "platform/base/JsonFile.h"

namespace dm {
namespace {
// stb_image reserves what a picture declares or unpacks to before it finds the bytes missing: an
// image chunk declaring 2 GB, or image data that unpacks to gigabytes from a small file. No buffer
// of a picture the game accepts is larger than its 16-bit RGBA rows with an eighth to spare (the
// passes of an interlaced one); past that stb is given no memory and refuses the picture.
constexpr std::size_t kMaxDecodeBuffer = std::size_t(Texture::kMaxSide) * (std::size_t(Texture::kMaxSide) * 8 + 1) * 9 / 8;
void* CappedMalloc(std::size_t n) { return n > kMaxDecodeBuffer ? nullptr : std::malloc(n); }
void* CappedRealloc(void* p, std::size_t n) { return n > kMaxDecodeBuffer ? nullptr : std::realloc(p, n); }
}  // namespace
}  // namespace dm

#define STBI_MALLOC(n) dm::CappedMalloc(n)
#define STBI_REALLOC(p, n) dm::CappedRealloc(p, n)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace dm {
namespace {
// stb_image copies an image data chunk of no bytes through a null pointer when it comes first:
// undefined behaviour, which lets a compiler drop stb's later check for a picture without image
// data. Such a chunk holds nothing, so it is left out before decoding, also when the file ends
// inside it. What does not parse as chunks is kept as it is, for the decoder to refuse.
std::string WithoutEmptyImageData(std::string_view png) {
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(png[at])) << 24 | std::uint32_t(std::uint8_t(png[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(png[at + 2])) << 8 | std::uint32_t(std::uint8_t(png[at + 3]));
    };
    constexpr std::size_t kSignature = 8, kHeader = 8, kFrame = 12;  // length and type; and checksum
    std::string out(png.substr(0, kSignature));
    std::size_t at = kSignature;
    while (at + kHeader <= png.size()) {
        const std::uint32_t length = u32(at);
        const std::size_t left = png.size() - at;
        if (length == 0 && png.substr(at + 4, 4) == "IDAT") {
            at += std::min(kFrame, left);
            continue;
        }
        if (left < kFrame || length > left - kFrame) break;
        out.append(png.substr(at, kFrame + length));
        at += kFrame + length;
    }
    if (at < png.size()) out.append(png.substr(at));
    return out;
}
}  // namespace

void Texture::Describe(TypeBuilder<Texture>& t) { t.Field("file", &Texture::file).Field("border", &Texture::border); }

Texture* Texture::Solid(const Rgba& c) {
    static std::map<std::tuple<int, int, int, int>, std::unique_ptr<Texture>> cache;
    auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    auto key = std::make_tuple(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    auto& slot = cache[key];
    if (!slot) {
        slot = std::make_unique<Texture>();
        slot->SetName("solid");
        slot->width = slot->height = 1;
        slot->pixels = {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
    }
    return slot.get();
}

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, LoadContext& ctx) {
    std::string bytes, error;
    if (!ReadWholeFile(file, bytes, error, kMaxFileBytes)) {
        ctx.ErrorAt("", "the picture " + error);
        return nullptr;
    }
    return DecodePng(bytes, ctx);
}

std::unique_ptr<Texture> Texture::DecodePng(std::string_view bytes, LoadContext& ctx) {
    if (bytes.size() > kMaxFileBytes) {
        ctx.ErrorAt("", "the picture is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
        return nullptr;
    }
    const std::string png = WithoutEmptyImageData(bytes);
    const auto* data = reinterpret_cast<const stbi_uc*>(png.data());
    const int size = int(png.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        ctx.ErrorAt("", std::string("not a readable PNG picture (") + stbi_failure_reason() + ")");
        return nullptr;
    }
    if (w > kMaxSide || h > kMaxSide) {
        ctx.ErrorAt("", std::to_string(w) + " x " + std::to_string(h) + " pixels; pictures may be at most " +
                            std::to_string(kMaxSide) + " pixels wide and high");
        return nullptr;
    }
    auto t = std::make_unique<Texture>();
    t->width = w;
    t->height = h;
    if (!Assets::DecodeOnLoad()) return t;  // nothing draws it: its size is all the game reads
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels && std::string_view(stbi_failure_reason()) == "outofmem") {
        ctx.ErrorAt("", "its image data declares or unpacks to more than a picture of " + std::to_string(w) + " x " +
                            std::to_string(h) + " pixels holds");
        return nullptr;
    }
    if (!pixels) {
        ctx.ErrorAt("", std::string("not a readable PNG picture (") + stbi_failure_reason() + ")");
        return nullptr;
    }
    t->pixels.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return t;
}

std::unique_ptr<Texture> Texture::Placeholder() {
    auto t = std::make_unique<Texture>();
    t->SetName("missing");
    t->placeholder_ = true;
    t->width = t->height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            t->pixels.insert(t->pixels.end(), {std::uint8_t(magenta ? 255 : 0), 0, std::uint8_t(magenta ? 255 : 0), 255});
        }
    return t;
}

void Texture::OnLoaded(LoadContext& ctx) {
    if (file.empty()) return;  // a PNG read directly, or pixels made in code
    auto scope = ctx.In("file");
    std::unique_ptr<Texture> picture;
    if (auto full = Assets::Resolve(file, ctx)) {
        std::error_code ec;
        if (!std::filesystem::exists(*full, ec)) ctx.Error("picture \"" + file + "\" not found");
        else {
            LoadContext pictureCtx(file, ctx.Sink());
            picture = LoadPng(*full, pictureCtx);
        }
    }
    if (!picture) picture = Placeholder();
    width = picture->width;
    height = picture->height;
    pixels = std::move(picture->pixels);
    placeholder_ = picture->placeholder_;
    ++version;
}

}  // namespace dm
