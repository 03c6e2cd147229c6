#include "Style.h"

#include "Palette.h"

namespace style {

Color lighter(Color c, float amount) { return withAlpha(mix(c, palette::white, amount), c.a); }
Color darker(Color c, float amount) { return withAlpha(mix(c, palette::ink, amount), c.a); }

void shadow(Canvas& canvas, const Sdf& shape) {
  canvas.soft(moved(grow(shape, kOutline), {3, 9}), 7, withAlpha(palette::ink, 0.45f));
}

void body(Canvas& canvas, const Sdf& shape, Color base, float bevel, float outlineWidth) {
  if (outlineWidth > 0) canvas.fill(grow(shape, outlineWidth), palette::ink);
  canvas.fill(shape, base);
  // Light comes from the upper left: the part of the shape its own copy shifted away from the
  // light does not cover is the lit rim, and the other way round for the shade.
  Vec2 light{0.55f, 0.83f};
  canvas.fill(subtract(shape, moved(shape, -light * bevel)), darker(base, 0.32f));
  canvas.fill(subtract(shape, moved(shape, light * (bevel * 0.6f))), lighter(base, 0.4f));
}

void flat(Canvas& canvas, const Sdf& shape, Color color, float outlineWidth) {
  if (outlineWidth > 0) canvas.fill(grow(shape, outlineWidth), palette::ink);
  canvas.fill(shape, color);
}

void halo(Canvas& canvas, Vec2 center, float radius, Color accent) {
  canvas.glow(circle(center, radius * 0.35f), radius * 0.75f, withAlpha(accent, accent.a * 0.4f));
}

void sparkle(Canvas& canvas, Vec2 center, float size, Color color) {
  Sdf shape = polygon(star(center, 4, size, size * 0.28f, -kPi / 2));
  canvas.glow(shape, size * 0.5f, withAlpha(color, 0.5f));
  canvas.fill(shape, color);
}

}  // namespace style
