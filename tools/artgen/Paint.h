#pragma once

#include <algorithm>
#include <functional>

#include "Color.h"
#include "Vec2.h"

// The colour a fill takes at each point, in design units.
using Paint = std::function<Color(Vec2)>;

// From `from` at a to `to` at b, constant beyond the ends.
inline Paint linear(Vec2 a, Vec2 b, Color from, Color to) {
  Vec2 ab = b - a;
  float len2 = dot(ab, ab);
  return [=](Vec2 p) { return mix(from, to, std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f)); };
}

inline Paint radial(Vec2 center, float radius, Color inner, Color outer) {
  return [=](Vec2 p) { return mix(inner, outer, std::clamp(length(p - center) / radius, 0.0f, 1.0f)); };
}
