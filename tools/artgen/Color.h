/*
 * Small value helpers that build, blend and change the alpha of colours, each returning a new
 * Color.
 */
#pragma once

#include <algorithm>
#include <cstdint>

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// Bits above the low 24 are ignored: 0xffd23a gives about 1, 0.82 and 0.23.
constexpr Color hex(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// Alpha is blended too, and `t` is not clamped.
constexpr Color mix(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

constexpr Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
