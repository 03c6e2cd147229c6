// What an enemy means to do next, shown over its head: one bold sign each.
#include "Palette.h"
#include "Picture.h"
#include "Style.h"

namespace {
// Drawn in the same 256-unit space as the cards, at half the pixels.
Canvas blank() { return Canvas(128, 128, 256); }

// A claw mark: thin at both ends, thickest in the middle.
Sdf slash(Vec2 a, Vec2 control, Vec2 b, float radius) {
  // Sixteen segments give 17 points, so index 8 is the exact middle of the curve.
  std::vector<Vec2> pts = bezier(a, control, b, 16);
  // Both halves keep point 8. Without that shared point there would be a gap where the two tapers
  // meet at full thickness.
  std::vector<Vec2> first(pts.begin(), pts.begin() + 9), second(pts.begin() + 8, pts.end());
  return unite({path(first, 2, radius), path(second, radius, 2)});
}

Canvas attack() {
  Canvas c = blank();
  std::vector<Sdf> marks, cores;
  for (float k : {-54.0f, 0.0f, 54.0f}) {
    // Each mark also sits a little lower than the one to its left: k = 54 moves it by (54, 10.8).
    Vec2 o{k, 0.2f * k};
    marks.push_back(slash(Vec2{172, 24} + o, Vec2{112, 92} + o, Vec2{84, 228} + o, 20));
    cores.push_back(slash(Vec2{162, 44} + o, Vec2{116, 100} + o, Vec2{92, 204} + o, 6));
  }
  // Joined before drawing, so the shadow and ink outline go under the whole set and no mark's
  // outline can cover its neighbour.
  Sdf all = unite(marks);
  c.glow(all, 20, withAlpha(palette::red, 0.5f));
  style::shadow(c, all);
  style::body(c, all, palette::red, 6);
  for (const Sdf& core : cores) c.fill(core, hex(0xffe0d0));
  return c;
}

Canvas heal() {
  Canvas c = blank();
  Sdf h = heart({128, 136}, 216);
  c.glow(h, 18, withAlpha(palette::green, 0.45f));
  style::shadow(c, h);
  style::body(c, h, palette::green, 12);
  Sdf plus = unite({box({128, 126}, {46, 15}, 5), box({128, 126}, {15, 46}, 5)});
  style::body(c, plus, palette::white, 5, 5);
  return c;
}

Canvas effect() {
  Canvas c = blank();
  Sdf eye = lens({18, 128}, {238, 128}, 132);
  c.glow(eye, 22, withAlpha(palette::purple, 0.55f));
  style::shadow(c, eye);
  style::body(c, eye, hex(0xe8dcff), 10);
  Sdf iris = intersect(circle({128, 128}, 48), eye);
  // An outline width of 0 makes body skip the ink, leaving only the bevel to separate the iris
  // from the eye.
  style::body(c, iris, palette::purple, 10, 0);
  // A spiral in the iris: the pull of a spell.
  std::vector<Vec2> spiral;
  for (int i = 0; i <= 40; ++i) {
    float t = static_cast<float>(i) / 40;
    // The centre line winds 1.6 turns from radius 6 to 40. The stroke is 6 thick on each side at
    // its end, so it reaches 46 and stays within the iris radius of 48.
    spiral.push_back(Vec2{128, 128} + polar(6 + 34 * t, t * 3.2f * kPi));
  }
  c.fill(path(spiral, 3, 6), palette::purpleDark);
  c.fill(circle({128, 128}, 10), palette::ink);
  c.fill(circle({112, 110}, 9), withAlpha(palette::white, 0.9f));
  c.fill(outline(eye, 2), palette::ink);
  return c;
}

// Positions are in die units, -1 to 1, scaled by the half size and turned by the die's own angle
// so that they follow its face. For half = 62 a corner pip lies about 32 out on each axis, with
// radius 10.5.
void pips(Canvas& c, Vec2 center, float half, float angle, std::initializer_list<Vec2> where) {
  for (Vec2 w : where) c.fill(circle(center + rotate(w * (half * 0.52f), angle), half * 0.17f), palette::ink);
}

Canvas dice() {
  Canvas c = blank();
  Vec2 back{176, 86}, front{104, 150};
  float backAngle = radians(18), frontAngle = radians(-12);
  Sdf backDie = rotated(box(back, {46, 46}, 14), back, backAngle);
  Sdf frontDie = rotated(box(front, {62, 62}, 18), front, frontAngle);
  // One shadow for both dice, drawn first: a separate one for the front die would darken the back
  // die. The back die and its pips must then come before the front die that overlaps them.
  style::shadow(c, unite({backDie, frontDie}));
  style::body(c, backDie, palette::gold, 9);
  pips(c, back, 46, backAngle, {{-1, -1}, {0, 0}, {1, 1}});
  style::body(c, frontDie, palette::cream, 11);
  pips(c, front, 62, frontAngle, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}});
  return c;
}

Canvas buff() {
  Canvas c = blank();
  // Growing the polygon by 4 also rounds its outward corners, because the distance around a corner
  // is circular.
  Sdf arrow = grow(polygon({{128, 30}, {214, 116}, {166, 116}, {166, 222}, {90, 222}, {90, 116}, {42, 116}}), 4);
  c.glow(arrow, 20, withAlpha(palette::gold, 0.5f));
  style::shadow(c, arrow);
  style::body(c, arrow, palette::gold, 12);
  for (float y : {150.0f, 186.0f}) c.fill(box({128, y}, {30, 5}, 3), withAlpha(palette::goldLight, 0.9f));
  style::sparkle(c, {54, 60}, 18, palette::white);
  style::sparkle(c, {212, 180}, 14, palette::white);
  return c;
}
}  // namespace

void addIntentArt(std::vector<Picture>& out) {
  out.push_back({"intents/attack.png", attack()});
  out.push_back({"intents/heal.png", heal()});
  out.push_back({"intents/effect.png", effect()});
  out.push_back({"intents/random.png", dice()});
  out.push_back({"intents/buff.png", buff()});
}
