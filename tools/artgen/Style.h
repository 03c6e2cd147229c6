#pragma once

#include "Canvas.h"
#include "Color.h"
#include "Shapes.h"

// The one look every emblem and portrait shares: a thick ink outline, a flat colour, a light
// rim on the upper left and a shade on the lower right, and a soft shadow under the whole.
// Sizes are in design units of a 256-unit-wide picture.
namespace style {
constexpr float kOutline = 6;
constexpr float kBevel = 8;

Color lighter(Color c, float amount = 0.35f);
Color darker(Color c, float amount = 0.35f);

void shadow(Canvas& canvas, const Sdf& shape);
void body(Canvas& canvas, const Sdf& shape, Color base, float bevel = kBevel, float outlineWidth = kOutline);
// A shape drawn in one colour with only the ink outline: small details such as eyes and gems.
void flat(Canvas& canvas, const Sdf& shape, Color color, float outlineWidth = kOutline);
// A faint halo of the picture's accent colour behind its emblem.
void halo(Canvas& canvas, Vec2 center, float radius, Color accent);
// Four-pointed twinkle, for shine and magic.
void sparkle(Canvas& canvas, Vec2 center, float size, Color color);
}  // namespace style
