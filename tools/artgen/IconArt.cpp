// The app icon a phone shows on its home screen, 192 and 512 pixels square: a gold card held over
// a floating green island under the night sky. Drawn to the edges, so a phone may cut it round.
#include "Palette.h"
#include "Picture.h"
#include "Style.h"

namespace {
constexpr float kSize = 100;

Canvas icon(int pixels) {
  Canvas c(pixels, pixels, kSize);
  c.fill(everywhere(), linear({0, 0}, {0, kSize}, palette::night0, palette::night2));
  c.glow(circle({50, 40}, 18), 30, withAlpha(palette::goldLight, 0.22f));
  for (auto [x, y, s] : {std::tuple{16.0f, 18.0f, 3.0f}, {84.0f, 14.0f, 2.5f}, {80.0f, 48.0f, 2.0f}, {22.0f, 52.0f, 2.0f}})
    style::sparkle(c, {x, y}, s, withAlpha(palette::white, 0.9f));
  // The island: grass over rock, narrowing below.
  style::body(c, polygon({{26, 74}, {74, 74}, {62, 92}, {38, 92}}), palette::purpleDark, 1.5f, 1.2f);
  style::body(c, ellipse({50, 72}, {27, 7}), palette::green, 1.5f, 1.2f);
  // The card, tilted, with its gold frame and a star in its window.
  const Sdf card = rotated(box({50, 42}, {15, 21}, 4), {50, 42}, -0.18f);
  style::shadow(c, card);
  style::body(c, card, palette::gold, 2.0f, 1.4f);
  style::flat(c, rotated(box({50, 39}, {10, 12}, 2), {50, 42}, -0.18f), palette::night1, 0.8f);
  c.fill(polygon(star({50, 39}, 5, 7.5f, 3.2f, -1.5708f)), palette::goldLight);
  return c;
}
}  // namespace

void addAppIcons(std::vector<Picture>& out) {
  out.push_back({"icon-192.png", icon(192)});
  out.push_back({"icon-512.png", icon(512)});
}
