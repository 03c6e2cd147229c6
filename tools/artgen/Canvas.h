#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Color.h"
#include "Paint.h"
#include "Shapes.h"

// An RGBA picture drawn in design units: a design unit is width / designWidth pixels, so the
// same drawing code makes a picture at any size. Pixels are kept premultiplied.
class Canvas {
 public:
  Canvas(int width, int height, float designWidth);

  int width() const { return width_; }
  int height() const { return height_; }

  void fill(const Sdf& shape, const Paint& paint);
  void fill(const Sdf& shape, Color color);
  // A fill whose edge fades over `blur` design units on each side: shadows, clouds.
  void soft(const Sdf& shape, float blur, Color color);
  // Light that is full inside the shape and fades out over about `radius` outside it.
  void glow(const Sdf& shape, float radius, Color color);
  // Draws another canvas into the pixel rectangle (x, y, w, h), bilinearly resampled.
  void drawImage(const Canvas& src, float x, float y, float w, float h);

  // Premultiplied colour of a pixel.
  Color pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Writes an 8-bit straight-alpha PNG; on failure returns a message naming the file.
  std::string writePng(const std::filesystem::path& file) const;

 private:
  // Lays `source` (straight colour, alpha already including coverage) over every pixel.
  template <class Source>
  void compose(const Source& source);

  int width_;
  int height_;
  float scale_;
  std::vector<Color> pixels_;
};
