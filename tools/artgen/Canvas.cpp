/*
 * Paints shapes given as signed distances onto a float image and saves it as a PNG. Pixels are
 * stored with colour multiplied by alpha, while the colours passed to fill, soft and glow are not;
 * compose converts them as it blends each call over the earlier ones. Those three work in design
 * units, whereas drawImage works in pixels and takes its source as already multiplied. writePng
 * divides the alpha out again.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// The scale comes from the width alone: 512 pixels for a design width of 256 give 2 pixels per
// unit. The image starts fully transparent.
Canvas::Canvas(int width, int height, float designWidth)
    : width_(width), height_(height), scale_(static_cast<float>(width) / designWidth),
      pixels_(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

template <class Source>
void Canvas::compose(const Source& source) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Samples the pixel's centre: at scale 2, pixel 3 is looked up at 1.75.
      Vec2 p{(static_cast<float>(x) + 0.5f) / scale_, (static_cast<float>(y) + 0.5f) / scale_};
      Color c = source(p);
      if (c.a <= 0) continue;
      Color& d = pixels_[static_cast<size_t>(y) * width_ + x];
      float keep = 1 - c.a;
      // The source colour is multiplied by its alpha here; the stored one already is, so it is
      // just scaled by what shows through.
      d = {c.r * c.a + d.r * keep, c.g * c.a + d.g * keep, c.b * c.a + d.b * keep, c.a + d.a * keep};
    }
  }
}

void Canvas::fill(const Sdf& shape, const Paint& paint) {
  compose([&](Vec2 p) {
    // Coverage from the distance in pixels gives a one-pixel anti-aliased edge.
    float coverage = std::clamp(0.5f - shape(p) * scale_, 0.0f, 1.0f);
    // Returns before the paint is asked, so a paint runs just where the shape has some coverage.
    if (coverage <= 0) return Color{0, 0, 0, 0};
    Color c = paint(p);
    c.a *= coverage;
    return c;
  });
}

void Canvas::fill(const Sdf& shape, Color color) {
  fill(shape, [color](Vec2) { return color; });
}

// Coverage falls smoothly from full at blur inside the edge to none at blur outside, with one half
// on the edge itself. The blur is a divisor and must be above zero.
void Canvas::soft(const Sdf& shape, float blur, Color color) {
  compose([&](Vec2 p) {
    float t = std::clamp((shape(p) + blur) / (2 * blur), 0.0f, 1.0f);
    float coverage = 1 - t * t * (3 - 2 * t);
    return withAlpha(color, color.a * coverage);
  });
}

void Canvas::glow(const Sdf& shape, float radius, Color color) {
  compose([&](Vec2 p) {
    // Distances inside the shape count as 0, giving full strength there. At radius about 8% is
    // left, so the glow fades out beyond it rather than stopping.
    float d = std::max(shape(p), 0.0f) / radius;
    return withAlpha(color, color.a * std::exp(-2.5f * d * d));
  });
}

void Canvas::drawImage(const Canvas& src, float x, float y, float w, float h) {
  for (int py = std::max(0, static_cast<int>(y)); py < std::min(height_, static_cast<int>(std::ceil(y + h))); ++py) {
    for (int px = std::max(0, static_cast<int>(x)); px < std::min(width_, static_cast<int>(std::ceil(x + w))); ++px) {
      // Maps the pixel's centre back to the source, where whole numbers are texel centres. A
      // source 4 wide drawn 8 wide at x = 0 gives -0.25 for the first pixel.
      float u = (static_cast<float>(px) + 0.5f - x) / w * static_cast<float>(src.width_) - 0.5f;
      float v = (static_cast<float>(py) + 0.5f - y) / h * static_cast<float>(src.height_) - 0.5f;
      if (u < -0.5f || v < -0.5f || u > static_cast<float>(src.width_) - 0.5f ||
          v > static_cast<float>(src.height_) - 0.5f)
        continue;
      int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
      float fu = u - static_cast<float>(u0), fv = v - static_cast<float>(v0);
      // Neighbours beyond the border repeat the edge texel, so that -0.25 blends column 0 with
      // itself.
      auto at = [&](int sx, int sy) {
        return src.pixel(std::clamp(sx, 0, src.width_ - 1), std::clamp(sy, 0, src.height_ - 1));
      };
      // Mixing multiplied colours keeps the colour of transparent texels from bleeding into the
      // edges.
      Color top = mix(at(u0, v0), at(u0 + 1, v0), fu);
      Color bottom = mix(at(u0, v0 + 1), at(u0 + 1, v0 + 1), fu);
      Color c = mix(top, bottom, fv);
      Color& d = pixels_[static_cast<size_t>(py) * width_ + px];
      float keep = 1 - c.a;
      // Unlike in compose, the source is not multiplied by its alpha again, which would darken its
      // soft edges.
      d = {c.r + d.r * keep, c.g + d.g * keep, c.b + d.b * keep, c.a + d.a * keep};
    }
  }
}

// Returns an empty string on success and a message naming the file on failure.
std::string Canvas::writePng(const std::filesystem::path& file) const {
  std::vector<uint8_t> bytes(pixels_.size() * 4);
  auto toByte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Color& c = pixels_[i];
    // An alpha that rounds to 0 takes the branch without the division, so a zero alpha is not
    // divided by.
    uint8_t alpha = toByte(c.a);
    // Fully transparent pixels carry no colour, which also keeps the files small.
    float unpremultiply = alpha == 0 ? 0 : 1 / c.a;
    bytes[i * 4 + 0] = toByte(c.r * unpremultiply);
    bytes[i * 4 + 1] = toByte(c.g * unpremultiply);
    bytes[i * 4 + 2] = toByte(c.b * unpremultiply);
    bytes[i * 4 + 3] = alpha;
  }
  // A global setting of the library, so it also holds for later PNG writes in the process.
  stbi_write_png_compression_level = 9;
  if (!stbi_write_png(file.string().c_str(), width_, height_, 4, bytes.data(), width_ * 4))
    return "cannot write " + file.string();
  return {};
}
