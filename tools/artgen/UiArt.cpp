// Interface pieces: panels, bars, buttons, card frames and small icons. White pieces are meant
// to be tinted by the game; the rest carry the palette.
#include <cmath>

#include "Palette.h"
#include "Picture.h"
#include "Style.h"

namespace {
// Panels are cut in nine with 16-pixel corners, so their corner curve stays inside 16 pixels.
Canvas panel(bool gold) {
  Canvas c(64, 64, 64);
  Sdf shape = box({32, 32}, {31.5f, 31.5f}, 14);
  c.fill(shape, linear({0, 0}, {0, 64}, palette::night2, palette::night1));
  if (gold) {
    c.fill(outline(grow(shape, -1.5f), 3), palette::gold);
    c.fill(outline(grow(shape, -5.5f), 1), withAlpha(palette::goldLight, 0.35f));
  } else {
    c.fill(outline(grow(shape, -1), 2), withAlpha(palette::night4, 0.7f));
  }
  return c;
}

Canvas disc() {
  Canvas c(64, 64, 64);
  c.fill(circle({32, 32}, 31), palette::white);
  return c;
}

// Bars are 64x16 pills with 8-pixel round caps; the frame is drawn first, the bar 2 pixels inside it.
Canvas bar() {
  Canvas c(64, 16, 64);
  c.fill(box({32, 8}, {31.5f, 7.5f}, 7.5f), palette::white);
  return c;
}

Canvas barFrame() {
  Canvas c(64, 16, 64);
  Sdf shape = box({32, 8}, {31.5f, 7.5f}, 7.5f);
  c.fill(shape, palette::ink);
  c.fill(grow(shape, -2), withAlpha(palette::night0, 0.8f));
  c.fill(intersect(outline(grow(shape, -1), 1), halfPlane({0, 9}, {0, -1})), withAlpha(palette::night4, 0.6f));
  return c;
}

Canvas button(bool pressed) {
  Canvas c(256, 80, 256);
  Sdf lip = box({128, 42}, {126, 37}, 22);
  float drop = pressed ? 4 : 0;
  Sdf face = box({128, 37 + drop}, {124, 33}, 20);
  c.fill(lip, palette::ink);
  c.fill(grow(lip, -2), palette::goldDark);
  Color top = pressed ? palette::gold : palette::goldLight;
  Color bottom = pressed ? style::darker(palette::gold, 0.15f) : palette::gold;
  c.fill(grow(face, -2), linear({0, 6 + drop}, {0, 68 + drop}, top, bottom));
  c.fill(intersect(outline(grow(face, -5), 2.5f), halfPlane({0, 30 + drop}, {0, 1})),
         withAlpha(palette::white, pressed ? 0.25f : 0.5f));
  c.fill(outline(grow(face, -2), 1.5f), withAlpha(palette::goldDark, 0.8f));
  return c;
}

// Card frames are 256x384. The picture window is (28, 46)-(228, 246); the cost disc sits in the
// slot centred on (36, 36), radius 30; the name band is centred on y = 270, the text box spans
// y = 294..370.
Canvas cardFrame(Color light, Color dark) {
  Canvas c(256, 384, 256);
  Sdf card = box({128, 192}, {127, 191}, 18);
  c.fill(card, palette::ink);
  c.fill(grow(card, -3), linear({0, 0}, {0, 384}, light, dark));
  // Bevel: a lit rim on the upper left, a shaded one on the lower right.
  Sdf inner = grow(card, -3);
  c.fill(subtract(inner, moved(inner, {3, 3})), withAlpha(palette::white, 0.3f));
  c.fill(subtract(inner, moved(inner, {-3, -3})), withAlpha(palette::ink, 0.35f));
  c.fill(outline(grow(card, -10), 2), withAlpha(palette::goldLight, 0.55f));
  Sdf window = box({128, 146}, {100, 100}, 12);
  c.fill(grow(window, 4), palette::ink);
  c.fill(window, linear({0, 46}, {0, 246}, palette::night1, palette::night0));
  c.fill(outline(grow(window, 2), 2.5f), withAlpha(palette::gold, 0.9f));

  Sdf band = box({128, 270}, {106, 17}, 8);
  c.fill(grow(band, 3), palette::ink);
  c.fill(band, linear({0, 253}, {0, 287}, palette::night2, palette::night1));
  c.fill(outline(grow(band, 1), 2), withAlpha(palette::gold, 0.85f));

  Sdf text = box({128, 332}, {106, 38}, 10);
  c.fill(grow(text, 3), withAlpha(palette::ink, 0.8f));
  c.fill(text, withAlpha(palette::night1, 0.92f));

  Sdf slot = circle({36, 36}, 30);
  c.fill(grow(slot, 3), palette::ink);
  c.fill(slot, linear({0, 6}, {0, 66}, palette::goldLight, palette::goldDark));
  c.fill(grow(slot, -4), palette::night0);
  for (float x : {28.0f, 228.0f}) style::flat(c, circle({x, 246}, 5), palette::goldLight, 3);
  style::flat(c, circle({228, 46}, 5), palette::goldLight, 3);
  return c;
}

Canvas cardBack() {
  Canvas c(256, 384, 256);
  Sdf card = box({128, 192}, {127, 191}, 18);
  c.fill(card, palette::ink);
  c.fill(grow(card, -3), radial({128, 192}, 230, palette::night3, palette::night1));
  Sdf field = grow(card, -16);
  // A lattice of thin diagonal lines.
  for (int i = -8; i <= 8; ++i) {
    float x = 128 + 32.0f * static_cast<float>(i);
    c.fill(intersect(field, capsule({x - 200, 392}, {x + 200, -8}, 1.2f)), withAlpha(palette::night4, 0.55f));
    c.fill(intersect(field, capsule({x + 200, 392}, {x - 200, -8}, 1.2f)), withAlpha(palette::night4, 0.55f));
  }
  c.fill(outline(grow(card, -9), 3), palette::gold);
  c.fill(outline(grow(card, -16), 1.5f), withAlpha(palette::goldLight, 0.6f));
  Vec2 mid{128, 192};
  c.glow(circle(mid, 30), 50, withAlpha(palette::goldLight, 0.35f));
  style::flat(c, circle(mid, 56), palette::night1, 5);
  c.fill(outline(circle(mid, 48), 3), withAlpha(palette::gold, 0.8f));
  Sdf compass = polygon(star(mid, 4, 74, 14, -kPi / 2));
  Sdf diagonal = polygon(star(mid, 4, 44, 10, -kPi / 4));
  style::body(c, diagonal, palette::goldDark, 4, 4);
  style::body(c, compass, palette::gold, 6, 5);
  style::flat(c, circle(mid, 10), palette::goldLight, 4);
  for (Vec2 corner : {Vec2{40, 40}, Vec2{216, 40}, Vec2{40, 344}, Vec2{216, 344}})
    style::flat(c, polygon(star(corner, 4, 12, 4, -kPi / 2)), palette::gold, 3);
  return c;
}

// Small icons are drawn in a 128-unit space so the shared outline keeps its weight.
Canvas manaCrystal() {
  Canvas c(64, 64, 128);
  auto hexagon = [](float rx, float ry, float cy) {
    return std::vector<Vec2>{{64, cy - ry}, {64 + rx, cy - ry * 0.5f}, {64 + rx, cy + ry * 0.5f},
                             {64, cy + ry}, {64 - rx, cy + ry * 0.5f}, {64 - rx, cy - ry * 0.5f}};
  };
  Sdf gem = grow(polygon(hexagon(40, 50, 64)), 2);
  c.glow(gem, 6, withAlpha(palette::cyan, 0.5f));
  style::flat(c, gem, palette::cyan, 7);
  // Facets: the right side in shade, a lighter table in the middle, a glint on the upper left.
  c.fill(intersect(gem, halfPlane({64, 0}, {-1, 0})), withAlpha(palette::cyanDark, 0.55f));
  c.fill(polygon(hexagon(21, 27, 62)), withAlpha(palette::white, 0.35f));
  c.fill(polygon({{42, 42}, {56, 32}, {50, 60}}), withAlpha(palette::white, 0.8f));
  return c;
}

Canvas heartIcon() {
  Canvas c(64, 64, 128);
  Sdf h = heart({64, 68}, 110);
  style::body(c, h, palette::red, 12, 7);
  c.fill(rotated(ellipse({40, 46}, {12, 8}), {40, 46}, radians(-35)), withAlpha(palette::white, 0.75f));
  return c;
}

// The kinds told by shape alone, for players who cannot tell the frames' colours apart: a blade
// for a blow, a cross for a heal, spikes for a trap. Pale on a dark rim, so they read on any frame.
Canvas kindBlade() {
  Canvas c(64, 64, 128);
  Sdf blade = polygon({{64, 6}, {88, 30}, {82, 84}, {46, 84}, {40, 30}});
  Sdf guard = box({64, 92}, {38, 9}, 4);
  Sdf grip = box({64, 110}, {10, 13}, 3);
  Sdf all = unite({blade, guard, grip});
  style::body(c, all, palette::steel, 9, 6);
  return c;
}

Canvas kindCross() {
  Canvas c(64, 64, 128);
  Sdf cross = unite({box({64, 64}, {48, 17}, 5), box({64, 64}, {17, 48}, 5)});
  style::body(c, cross, palette::cream, 9, 6);
  return c;
}

Canvas kindSpikes() {
  Canvas c(64, 64, 128);
  Sdf spikes = unite({polygon({{18, 108}, {34, 30}, {50, 108}}), polygon({{44, 108}, {64, 14}, {84, 108}}),
                      polygon({{78, 108}, {94, 30}, {110, 108}}), box({64, 108}, {50, 8}, 3)});
  style::body(c, spikes, palette::bone, 9, 6);
  return c;
}

// The enemy's end of the clash gauge and its life bar.
Canvas skull() {
  Canvas c(64, 64, 128);
  Sdf head = unite({circle({64, 56}, 44), box({64, 94}, {26, 18}, 6)});
  Sdf eyes = unite({circle({46, 60}, 12), circle({82, 60}, 12)});
  Sdf nose = polygon({{64, 74}, {72, 88}, {56, 88}});
  Sdf teeth = unite({box({52, 106}, {3, 8}), box({64, 106}, {3, 8}), box({76, 106}, {3, 8})});
  Sdf face = subtract(head, unite({eyes, nose, teeth}));
  style::body(c, face, palette::bone, 10, 7);
  return c;
}

// A closed island's mark on its name plate: a padlock, its shackle the top half of a ring.
Canvas padlock() {
  Canvas c(64, 64, 128);
  Sdf shackle = intersect(ring({64, 50}, 26, 10), halfPlane({64, 56}, {0, 1}));
  Sdf legs = unite({box({38, 60}, {5, 10}), box({90, 60}, {5, 10})});
  Sdf body = box({64, 86}, {42, 32}, 10);
  Sdf keyhole = unite({circle({64, 80}, 8), polygon({{60, 82}, {68, 82}, {71, 102}, {57, 102}})});
  style::body(c, unite({shackle, legs}), palette::steel, 8, 6);
  style::body(c, subtract(body, keyhole), palette::gold, 10, 7);
  return c;
}

// Stretched along the play line: the same across, fading above and below.
Canvas lineGlow() {
  Canvas c(64, 16, 64);
  Sdf line = [](Vec2 p) { return std::abs(p.y - 8) - 1; };
  c.glow(line, 6, withAlpha(palette::white, 0.8f));
  c.fill(line, palette::white);
  return c;
}

// A bright rim that glows outwards and leaves the middle clear, cut in nine with 32-pixel
// corners: laid around a button, it draws the eye without hiding the button's label.
Canvas buttonGlow() {
  Canvas c(96, 96, 96);
  Sdf rim = outline(box({48, 48}, {30, 30}, 18), 2.5f);
  c.glow(rim, 14, withAlpha(palette::white, 0.9f));
  c.fill(rim, palette::white);
  return c;
}

Canvas vignette() {
  Canvas c(256, 256, 256);
  c.fill(everywhere(), [](Vec2 p) {
    float r = length(p - Vec2{128, 128}) / 181;
    float t = std::clamp((r - 0.45f) / 0.55f, 0.0f, 1.0f);
    return withAlpha(palette::night0, 0.85f * t * t * (3 - 2 * t));
  });
  return c;
}

Canvas white() {
  Canvas c(4, 4, 4);
  c.fill(everywhere(), palette::white);
  return c;
}
}  // namespace

void addUiArt(std::vector<Picture>& out) {
  out.push_back({"ui/panel.png", panel(false)});
  out.push_back({"ui/panel_gold.png", panel(true)});
  out.push_back({"ui/disc.png", disc()});
  out.push_back({"ui/bar.png", bar()});
  out.push_back({"ui/bar_frame.png", barFrame()});
  out.push_back({"ui/button.png", button(false)});
  out.push_back({"ui/button_pressed.png", button(true)});
  out.push_back({"ui/card_frame_attack.png", cardFrame(hex(0xf08a3a), hex(0x8e2230))});
  out.push_back({"ui/card_frame_heal.png", cardFrame(hex(0x7ad86a), hex(0x1c6440))});
  out.push_back({"ui/card_frame_trap.png", cardFrame(hex(0xb07ae8), hex(0x3e2072))});
  out.push_back({"ui/card_back.png", cardBack()});
  out.push_back({"ui/mana_crystal.png", manaCrystal()});
  out.push_back({"ui/heart.png", heartIcon()});
  out.push_back({"ui/skull.png", skull()});
  out.push_back({"ui/kind_blade.png", kindBlade()});
  out.push_back({"ui/kind_cross.png", kindCross()});
  out.push_back({"ui/kind_spikes.png", kindSpikes()});
  out.push_back({"ui/padlock.png", padlock()});
  out.push_back({"ui/line_glow.png", lineGlow()});
  out.push_back({"ui/button_glow.png", buttonGlow()});
  out.push_back({"ui/vignette.png", vignette()});
  out.push_back({"ui/white.png", white()});
}
