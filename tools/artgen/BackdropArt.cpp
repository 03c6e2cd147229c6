// The two full-screen backdrops, 512x288: the night sky over the fight board, and the sea of
// clouds with a floating island behind the menu.
#include <cmath>
#include <cstdint>

#include "Palette.h"
#include "Picture.h"
#include "Style.h"

namespace {
// Design units. Both canvases are 512 pixels wide, so one unit is one pixel here, with y growing
// downwards.
constexpr float kWidth = 512, kHeight = 288;

// A fixed pseudo-random value in [0, 1) for each (index, salt): the same sky on every run.
float hash(uint32_t index, uint32_t salt) {
  // Unsigned arithmetic wraps on overflow, which the mixing relies on. Different salts give
  // different series, so callers use neighbouring salts for the separate properties of one item.
  uint32_t x = index * 0x9E3779B1u ^ (salt + 0x7F4A7C15u) * 0x85EBCA77u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  x *= 0x297A2D39u;
  x ^= x >> 15;
  // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and 1 is not
  // reached by rounding.
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

// Below horizonY the colour stays at horizon. Both halves give night1 where they meet, at t =
// 0.55, so there is no visible seam; for a horizon at 220 that is y = 121.
void sky(Canvas& c, Color horizon, float horizonY) {
  c.fill(everywhere(), [=](Vec2 p) {
    float t = std::clamp(p.y / horizonY, 0.0f, 1.0f);
    return t < 0.55f ? mix(palette::night0, palette::night1, t / 0.55f)
                     : mix(palette::night1, horizon, (t - 0.55f) / 0.45f);
  });
}

// Uses salts from salt to salt + 5.
void stars(Canvas& c, int count, float maxY, uint32_t salt) {
  for (int i = 0; i < count; ++i) {
    Vec2 p{hash(i, salt) * kWidth, hash(i, salt + 1) * maxY};
    float bright = hash(i, salt + 2);
    // Stars fade to nothing at maxY, so the field has no hard lower border.
    float fade = 1 - p.y / maxY;
    // Squaring keeps most stars small: a brightness of 0.5 gives a radius of about 0.78, while 1
    // would give 1.6.
    float r = 0.5f + bright * bright * 1.1f;
    c.fill(circle(p, r), withAlpha(bright > 0.8f ? palette::goldLight : palette::white, (0.35f + 0.65f * bright) * fade));
  }
  // Five larger sparkles, kept between 10% and 60% of maxY, with salts of their own so they do not
  // sit on the first stars.
  for (int i = 0; i < 5; ++i) {
    Vec2 p{hash(i, salt + 3) * kWidth, (0.1f + 0.5f * hash(i, salt + 4)) * maxY};
    style::sparkle(c, p, 4 + 3 * hash(i, salt + 5), withAlpha(palette::white, 0.9f));
  }
}

void moon(Canvas& c, Vec2 at, float r) {
  c.glow(circle(at, r), r * 2.2f, withAlpha(palette::goldLight, 0.25f));
  c.fill(circle(at, r), hex(0xfff0c8));
  // Cutting away a slightly smaller disc shifted right and up leaves a shaded crescent at the
  // lower left.
  c.fill(subtract(circle(at, r), circle(at + Vec2{r * 0.35f, -r * 0.25f}, r * 0.95f)), withAlpha(hex(0xe0c890), 0.9f));
  // Offsets and sizes are fractions of the radius, so the spots scale with the moon: at r = 24 the
  // first has a radius of about 4.3.
  for (auto [o, s] : {std::pair{Vec2{-0.3f, 0.2f}, 0.18f}, {Vec2{0.25f, 0.35f}, 0.12f}, {Vec2{0.1f, -0.35f}, 0.1f}})
    c.fill(circle(at + o * r, s * r), withAlpha(hex(0xe8d2a0), 0.8f));
}

// A bank of round cloud tops along y, solid below: `bump` is the size of its puffs.
Sdf cloudBank(float y, float bump, uint32_t salt) {
  // The normal points up, so the filled side lies below y and closes the gaps between the puffs.
  std::vector<Sdf> puffs{halfPlane({0, y}, {0, -1})};
  // The three extra puffs cover both borders. A bump of 26 spaces them 33.8 apart, giving 15 + 3 =
  // 18: the first starts left of 0 and the last lies beyond 512.
  int count = static_cast<int>(kWidth / (bump * 1.3f)) + 3;
  for (int i = 0; i < count; ++i) {
    float x = (static_cast<float>(i) - 1 + 0.4f * hash(i, salt)) * bump * 1.3f;
    float r = bump * (0.7f + 0.6f * hash(i, salt + 1));
    puffs.push_back(circle({x, y - r * 0.35f + bump * 0.3f * hash(i, salt + 2)}, r));
  }
  return unite(puffs);
}

// One layer of cloud: a lit top edge over a body that darkens into the layer below.
void cloudLayer(Canvas& c, float y, float bump, uint32_t salt, Color top, Color bottom) {
  Sdf bank = cloudBank(y, bump, salt);
  // Drawn first and shifted up by 3, so the body then covers the haze except along the upper edge.
  c.soft(moved(bank, {0, -3}), 6, withAlpha(top, 0.35f));
  c.fill(bank, linear({0, y - bump}, {0, y + bump * 2}, top, bottom));
  // Taking away the same bank moved down leaves a thin rim on the upward edges, about 4.7 high for
  // a bump of 26.
  c.fill(subtract(bank, moved(bank, {0, bump * 0.18f})), withAlpha(style::lighter(top, 0.25f), 0.8f));
}

Canvas fightBackdrop() {
  Canvas c(512, 288, kWidth);
  sky(c, hex(0x2e3a78), 220);
  stars(c, 130, 200, 11);
  moon(c, {430, 58}, 24);
  // Faint wisps high up, then banks of cloud the fight stands on.
  for (int i = 0; i < 4; ++i) {
    // Salts 40 and 41 lie outside the ranges used by the stars and banks of this picture.
    float x = 60 + 120 * static_cast<float>(i) + 30 * hash(i, 40);
    float y = 70 + 50 * hash(i, 41);
    c.soft(ellipse({x, y}, {70, 7}), 8, withAlpha(palette::night3, 0.35f));
  }
  c.glow(halfPlane({0, 214}, {0, -1}), 40, withAlpha(hex(0x5a4a9a), 0.35f));
  // Painted from back to front: each nearer bank is lower, larger and darker. A bank uses three
  // salts in a row, so steps of ten keep the puffs from repeating.
  cloudLayer(c, 206, 26, 50, hex(0x3c4e8e), palette::night2);
  cloudLayer(c, 236, 34, 60, hex(0x2f4080), palette::night1);
  cloudLayer(c, 266, 42, 70, hex(0x24336c), palette::night0);
  return c;
}

// The floating island: a grassy top over a jagged rock cone, with the hub tower on it.
void island(Canvas& c, Vec2 at, float s, bool tower) {
  // Maps island coordinates, with the origin at the middle of the grass, to the canvas. Lengths
  // that do not go through p must be multiplied by s separately.
  auto p = [&](float x, float y) { return at + Vec2{x, y} * s; };
  Sdf rock = polygon({p(-70, 0), p(70, 0), p(52, 24), p(40, 30), p(28, 56), p(14, 62), p(4, 96), p(-6, 70),
                      p(-20, 64), p(-30, 40), p(-48, 30), p(-60, 18)});
  Sdf top = ellipse(p(0, 0), Vec2{74, 14} * s);
  c.glow(top, 30 * s, withAlpha(palette::goldLight, 0.12f));
  style::flat(c, rock, hex(0x2a2448), 3 * s);
  // Shades the part of the rock right of x = 10; the intersection keeps the shade inside its
  // outline.
  c.fill(intersect(rock, halfPlane(p(10, 0), {-1, 0})), withAlpha(palette::ink, 0.35f));
  for (auto [x, y] : {std::pair{-30.0f, 20.0f}, {20.0f, 34.0f}, {-4.0f, 52.0f}})
    c.fill(capsule(p(x, y), p(x + 12, y + 8), 1.5f * s), withAlpha(palette::night4, 0.6f));
  // Painted after the rock to cover its flat upper edge.
  style::flat(c, top, hex(0x3f8a5c), 3 * s);
  // The overlap with a copy moved down leaves a darker strip along the back edge of the grass.
  c.fill(intersect(top, moved(top, {0, 5 * s})), hex(0x56a868));
  if (tower) {
    Sdf body = polygon({p(-10, -2), p(10, -2), p(7, -46), p(-7, -46)});
    // The roof starts 2 units below the top of the body, so no gap opens between them.
    Sdf roof = polygon({p(-13, -44), p(13, -44), p(0, -70)});
    style::flat(c, body, hex(0xc8bca8), 2.5f * s);
    c.fill(intersect(body, halfPlane(p(2, 0), {-1, 0})), withAlpha(palette::ink, 0.25f));
    style::flat(c, roof, hex(0x4a5fa8), 2.5f * s);
    // The glow goes under the window, which keeps the window's own edge crisp.
    c.glow(box(p(0, -28), Vec2{2.5f, 4} * s, 1), 6 * s, withAlpha(palette::gold, 0.8f));
    c.fill(box(p(0, -28), Vec2{2.5f, 4} * s, 1), palette::goldLight);
    c.glow(circle(p(0, -72), 2 * s), 8 * s, withAlpha(palette::goldLight, 0.9f));
  }
  // The green triangles stand clear of the tower: the nearest reaches x = 26, and the roof ends at
  // 13.
  for (auto [x, h] : {std::pair{-48.0f, 22.0f}, {-36.0f, 16.0f}, {34.0f, 20.0f}, {48.0f, 14.0f}}) {
    style::flat(c, polygon({p(x - 8, -4), p(x + 8, -4), p(x, -4 - h)}), hex(0x2f7a50), 2 * s);
  }
}

Canvas menuBackdrop() {
  Canvas c(512, 288, kWidth);
  sky(c, hex(0x3a3f86), 200);
  stars(c, 150, 190, 21);
  moon(c, {92, 56}, 20);
  c.glow(halfPlane({0, 190}, {0, -1}), 50, withAlpha(hex(0x6a5aa8), 0.4f));
  cloudLayer(c, 176, 18, 80, hex(0x4a5c9c), hex(0x2c3c7a));
  // Islands are painted between banks, so later clouds can rise in front of them. The large one
  // reaches down to y = 118 + 96 = 214, where the puffs of the bank at 232 may cover its tip.
  island(c, {412, 112}, 0.45f, false);
  island(c, {70, 150}, 0.32f, false);
  cloudLayer(c, 198, 24, 90, hex(0x43559a), hex(0x283872));
  island(c, {256, 118}, 1.0f, true);
  cloudLayer(c, 232, 32, 100, hex(0x37498c), palette::night2);
  cloudLayer(c, 268, 42, 110, hex(0x2a3a78), palette::night1);
  return c;
}
}  // namespace

// Appends to the list and keeps what it already holds. Both pictures are painted during this call.
void addBackdropArt(std::vector<Picture>& out) {
  out.push_back({"bg/fight_bg.png", fightBackdrop()});
  out.push_back({"bg/menu_bg.png", menuBackdrop()});
}
