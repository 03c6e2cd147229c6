// The middle pictures of the cards: one bold emblem each on a transparent ground.
#include <cmath>

#include "Palette.h"
#include "Picture.h"
#include "Style.h"

namespace {
// The pictures share a 256 by 256 design square with y growing downwards, so mirroring a point
// across the vertical middle is 256 - x.
constexpr Vec2 kCenter{128, 128};

Canvas blank() { return Canvas(256, 256, 256); }

// The sword is modelled upright on the axis x = 128 and each part goes through `turn`, so the
// parts stay aligned whatever the angle. The guard is painted after grip and blade because it
// covers their joint: the blade ends at y 162 and the guard's box spans 159 to 177.
Canvas strike() {
  Canvas c = blank();
  style::halo(c, kCenter, 120, palette::orange);
  float angle = radians(45);
  auto turn = [&](Sdf s) { return rotated(std::move(s), kCenter, angle); };
  Sdf blade = turn(polygon({{128, 14}, {145, 42}, {145, 162}, {111, 162}, {111, 42}}));
  // A half-plane keeps the side its normal points away from, so (-1, 0) through x = 128 leaves the
  // right half of the upright blade. It must be turned with the blade, or the cut would leave the
  // blade's axis.
  Sdf bladeRight = intersect(blade, turn(halfPlane({128, 0}, {-1, 0})));
  Sdf guard = turn(unite({box({128, 168}, {46, 9}, 8), circle({82, 168}, 12), circle({174, 168}, 12)}));
  Sdf grip = turn(box({128, 196}, {9, 22}, 4));
  Sdf pommel = turn(circle({128, 228}, 13));
  // One shadow is cast from the union before any part is painted, so no part's shadow lands on
  // another part.
  style::shadow(c, unite({blade, guard, grip, pommel}));
  style::body(c, grip, palette::wood, 5);
  for (float y : {184.0f, 196.0f, 208.0f}) c.fill(turn(capsule({120, y}, {136, y - 5}, 2.5f)), palette::ink);
  style::body(c, blade, palette::steel, 6);
  c.fill(bladeRight, withAlpha(palette::steelDark, 0.55f));
  c.fill(turn(capsule({128, 48}, {128, 150}, 2.5f)), withAlpha(palette::ink, 0.5f));
  style::body(c, guard, palette::gold, 6);
  style::body(c, pommel, palette::gold, 6);
  // The offset is rotated by the blade's angle and so follows the tip: 104 above the centre is y
  // 24 on the upright sword, 10 below the point at 14. The last small offset is added after
  // turning, in picture axes.
  style::sparkle(c, kCenter + rotate(Vec2{0, -104}, angle) + Vec2{-14, -2}, 16, palette::white);
  return c;
}

Canvas fireball() {
  Canvas c = blank();
  Vec2 head{104, 156};
  // Each tail starts inside the head's radius of 56, for example (96, 130) lies about 27 from its
  // centre, so the union has no gaps. The two radii of a path taper it, here from 42 down to 3.
  Sdf flame = unite({
      circle(head, 56),
      path(bezier({96, 130}, {138, 78}, {202, 50}, 12), 42, 3),
      path(bezier({80, 120}, {86, 68}, {128, 38}, 12), 26, 2),
      path(bezier({132, 168}, {184, 152}, {218, 118}, 12), 28, 2),
  });
  c.glow(flame, 26, withAlpha(palette::orange, 0.5f));
  style::shadow(c, flame);
  style::body(c, flame, palette::red, 10);
  // The hotter layers are the same outline shrunk towards a point near the head's centre, so they
  // need no shapes of their own. The head's radius 56 becomes about 41 and then 27, and the pale
  // core of radius 16 just fits inside the last one.
  c.fill(scaled(flame, head + Vec2{-4, 8}, 0.74f), palette::orange);
  c.fill(scaled(flame, head + Vec2{-8, 14}, 0.48f), hex(0xffd23a));
  c.fill(circle(head + Vec2{-10, 16}, 16), hex(0xfff6c8));
  // Only the first element names std::pair: that gives the braced list its type, and the other
  // elements are converted to it.
  for (auto [p, r] : {std::pair{Vec2{40, 210}, 7.0f}, {Vec2{176, 208}, 5.0f}, {Vec2{30, 120}, 5.0f}})
    style::flat(c, circle(p, r), palette::orange, 4);
  return c;
}

Canvas lightning() {
  Canvas c = blank();
  // Shrinking about (136, 128) makes room for the glow: the bolt's lowest point at y 240 moves to
  // 128 + 112 * 0.84, about 222.
  auto fit = [](Sdf s) { return scaled(std::move(s), {136, 128}, 0.84f); };
  Sdf bolt = fit(grow(polygon({{150, 18}, {204, 18}, {164, 98}, {204, 98}, {92, 240}, {118, 136}, {76, 136}}), 3));
  c.glow(bolt, 30, withAlpha(hex(0xffe25a), 0.55f));
  style::shadow(c, bolt);
  style::body(c, bolt, hex(0xffd23a), 8);
  // The pale core is a separate polygon, pulled in by 3 and passed through the same `fit`. If it
  // skipped `fit`, it would no longer line up with the bolt.
  c.fill(fit(grow(polygon({{156, 34}, {184, 34}, {150, 108}, {178, 108}, {116, 196}, {130, 126}, {100, 126}}), -3)),
         hex(0xfff6c8));
  style::sparkle(c, {58, 70}, 18, palette::white);
  style::sparkle(c, {206, 180}, 14, palette::white);
  style::sparkle(c, {196, 226}, 8, hex(0xffe25a));
  return c;
}

Canvas dagger() {
  Canvas c = blank();
  style::halo(c, kCenter, 110, palette::red);
  float angle = radians(-45);
  auto turn = [&](Sdf s) { return rotated(std::move(s), kCenter, angle); };
  std::vector<Vec2> edge = bezier({128, 22}, {90, 96}, {112, 152}, 14);
  std::vector<Vec2> outlinePts = edge;
  // Adds the right edge by walking the left one backwards and mirroring it, so (112, 152) is
  // followed by (144, 152). Stopping at rend() - 1 leaves out the tip, which lies on the axis and
  // would otherwise appear twice.
  for (auto it = edge.rbegin(); it != edge.rend() - 1; ++it) outlinePts.push_back({256 - it->x, it->y});
  Sdf blade = turn(polygon(outlinePts));
  Sdf bladeRight = intersect(blade, turn(halfPlane({128, 0}, {-1, 0})));
  Sdf guard = turn(path(bezier({84, 146}, {128, 170}, {172, 146}, 10), 9, 9));
  Sdf grip = turn(box({128, 182}, {10, 20}, 5));
  Sdf pommel = turn(circle({128, 214}, 14));
  style::shadow(c, unite({blade, guard, grip, pommel}));
  style::body(c, grip, palette::purpleDark, 5);
  style::body(c, blade, palette::steel, 7);
  c.fill(bladeRight, withAlpha(palette::steelDark, 0.55f));
  style::body(c, guard, palette::gold, 5);
  // The knobs sit on the two ends of the guard's curve, (84, 146) and (172, 146), so they have to
  // move together with it.
  for (float x : {84.0f, 172.0f}) style::body(c, turn(circle({x, 146}, 10)), palette::gold, 4);
  style::body(c, pommel, palette::red, 6);
  c.fill(turn(circle({123, 209}, 4)), withAlpha(palette::white, 0.8f));
  style::sparkle(c, kCenter + rotate(Vec2{0, -96}, angle) + Vec2{10, -4}, 16, palette::white);
  return c;
}

Canvas hammer() {
  Canvas c = blank();
  float angle = radians(38);
  Vec2 pivot{128, 166};
  constexpr float kFit = 0.84f;
  constexpr Vec2 kShift{-26, 2};
  // The steps are rotate about the pivot, shrink about the centre, then shift; another order would
  // put the hammer elsewhere.
  auto turn = [&](Sdf s) { return moved(scaled(rotated(std::move(s), pivot, angle), kCenter, kFit), kShift); };
  // Does for a single point what `turn` does for a shape, so the two must be changed together. The
  // pivot (128, 166) itself lands at (102, 130 + 38 * 0.84), about (102, 162).
  auto place = [&](Vec2 v) { return kCenter + kShift + (pivot + rotate(v - pivot, angle) - kCenter) * kFit; };
  // The burst's centre is given in the upright hammer's coordinates, 20 units left of the cap's
  // outer face at x 54. It is painted before the hammer's shadow so that the hammer lies over it.
  Sdf burst = polygon(star(place({34, 80}), 9, 40, 20, 0.2f));
  c.glow(burst, 24, withAlpha(hex(0xffd23a), 0.5f));
  style::body(c, burst, hex(0xffd23a), 6, 0);
  Sdf handle = turn(capsule({128, 80}, {128, 236}, 11));
  Sdf head = turn(box({128, 68}, {56, 30}, 8));
  Sdf caps = turn(unite({box({66, 68}, {12, 38}, 6), box({190, 68}, {12, 38}, 6)}));
  Sdf band = turn(box({128, 68}, {14, 34}, 4));
  style::shadow(c, unite({handle, head, caps}));
  style::body(c, handle, palette::wood, 6);
  c.fill(turn(box({128, 210}, {12, 18}, 5)), hex(0x5b3620));
  style::body(c, head, palette::steelDark, 9);
  style::body(c, caps, palette::steel, 6);
  style::body(c, band, palette::gold, 5);
  return c;
}

Canvas potion() {
  Canvas c = blank();
  style::halo(c, {128, 150}, 110, palette::red);
  Sdf bulb = circle({128, 160}, 66);
  Sdf neck = box({128, 86}, {21, 28}, 4);
  Sdf glass = unite({bulb, neck});
  // The lip spans y 51 to 69 and hides the seam between the cork's bottom at 55 and the neck's top
  // at 58, which is why it is painted after both.
  Sdf lip = box({128, 60}, {30, 9}, 6);
  Sdf cork = box({128, 42}, {17, 13}, 5);
  style::shadow(c, unite({glass, lip, cork}));
  style::body(c, cork, palette::wood, 5);
  style::body(c, glass, hex(0xb9d4f0), 6);
  // The wavy surface is a row of circles cut out of the liquid's top edge.
  Sdf liquid = intersect(circle({128, 160}, 56), halfPlane({0, 132}, {0, -1}));
  // Each circle adds a bump: with centre y 138 and radius 14 it rises to 124, 8 above the flat
  // surface at 132. The bumps are clipped to the liquid's own circle, 10 inside the glass, and
  // blended in so that the joints are round.
  for (float x : {96.0f, 128.0f, 160.0f}) liquid = smoothUnite(liquid, intersect(circle({x, 138}, 14), circle({128, 160}, 56)), 6);
  style::body(c, liquid, palette::red, 10, 0);
  for (auto [p, r] : {std::pair{Vec2{104, 176}, 9.0f}, {Vec2{146, 196}, 6.0f}, {Vec2{150, 158}, 5.0f}, {Vec2{118, 206}, 4.0f}})
    c.fill(circle(p, r), withAlpha(hex(0xff9a9a), 0.9f));
  c.fill(path(bezier({80, 130}, {84, 108}, {104, 98}, 8), 6, 4), withAlpha(palette::white, 0.85f));
  style::body(c, lip, palette::steel, 5);
  style::sparkle(c, {196, 90}, 14, palette::white);
  return c;
}

Canvas regrowth() {
  Canvas c = blank();
  style::halo(c, {128, 130}, 120, palette::green);
  // The cut at y 228 gives the mound a flat base; the ellipse alone would reach down to 260, below
  // the picture.
  Sdf mound = intersect(ellipse({128, 226}, {84, 34}), halfPlane({0, 228}, {0, 1}));
  Sdf stem = path(bezier({128, 222}, {118, 160}, {134, 98}, 12), 10, 7);
  Sdf left = lens({124, 148}, {40, 98}, 58);
  Sdf right = lens({132, 112}, {222, 56}, 68);
  Sdf bud = lens({134, 104}, {146, 40}, 30);
  style::shadow(c, unite({mound, stem, left, right, bud}));
  style::body(c, mound, hex(0x7a4e2c), 8);
  style::body(c, stem, palette::greenDark, 5);
  // Leaves and bud go on after the stem to cover it where they meet, and before the veins, which
  // they would otherwise hide.
  for (const Sdf& l : {left, right, bud}) style::body(c, l, palette::green, 9);
  c.fill(path(bezier({120, 146}, {84, 118}, {50, 104}, 8), 3, 1.5f), withAlpha(palette::greenDark, 0.8f));
  c.fill(path(bezier({136, 112}, {178, 78}, {212, 62}, 8), 3, 1.5f), withAlpha(palette::greenDark, 0.8f));
  for (auto [p, s] : {std::pair{Vec2{56, 186}, 12.0f}, {Vec2{206, 150}, 10.0f}, {Vec2{74, 50}, 8.0f}}) {
    // Two boxes with their half-sizes swapped make the plus sign: s = 12 gives arms 24 long and
    // about 8 thick.
    Sdf plus = unite({box(p, {s, s * 0.34f}, 2), box(p, {s * 0.34f, s}, 2)});
    style::flat(c, plus, hex(0xb8f5a0), 4);
  }
  return c;
}

Canvas prayer() {
  Canvas c = blank();
  c.glow(circle(kCenter, 60), 70, withAlpha(palette::goldLight, 0.55f));
  Sdf rays = grow(polygon(star(kCenter, 12, 112, 66, -kPi / 2)), 2);
  // Twelve points are 30 degrees apart, so the extra kPi / 12, 15 degrees, puts the short rays
  // midway between the long ones.
  Sdf shortRays = grow(polygon(star(kCenter, 12, 88, 60, -kPi / 2 + kPi / 12)), 2);
  Sdf disc = circle(kCenter, 54);
  style::shadow(c, rays);
  style::body(c, rays, palette::gold, 8);
  style::body(c, shortRays, palette::goldLight, 6, 4);
  style::body(c, disc, hex(0xffd45e), 10);
  c.fill(ring(kCenter, 38, 5), withAlpha(palette::goldDark, 0.55f));
  c.fill(circle(kCenter + Vec2{-14, -16}, 12), withAlpha(palette::white, 0.7f));
  return c;
}

Canvas bandage() {
  Canvas c = blank();
  style::halo(c, kCenter, 110, palette::green);
  // One level strip is turned both ways to make the cross. The pad shares the angle of `second`,
  // the strip on top.
  Sdf strip = box(kCenter, {104, 30}, 28);
  Sdf first = rotated(strip, kCenter, radians(-45));
  Sdf second = rotated(strip, kCenter, radians(45));
  Sdf pad = rotated(box(kCenter, {34, 24}, 7), kCenter, radians(45));
  style::shadow(c, unite({first, second}));
  style::body(c, first, hex(0xe8cfa8), 9);
  style::body(c, second, palette::cream, 9);
  style::body(c, pad, hex(0xf2b9a0), 6, 4);
  // The dots here and below are laid out in the strip's own axes and then turned by the same 45
  // degrees as `second`; changing that angle means changing it in all of these places. The outer
  // dots at 72 along lie between the pad's edge at 34 and the strip's end at 104.
  for (float dx : {-14.0f, 0.0f, 14.0f})
    for (float dy : {-8.0f, 8.0f})
      c.fill(circle(kCenter + rotate(Vec2{dx, dy}, radians(45)), 3), withAlpha(hex(0xb07060), 0.8f));
  for (float along : {-72.0f, 72.0f})
    for (float dy : {-12.0f, 0.0f, 12.0f})
      c.fill(circle(kCenter + rotate(Vec2{along, dy}, radians(45)), 2.6f), withAlpha(hex(0xc9a37a), 0.9f));
  return c;
}

// A small skull facing the viewer, centred on `at`, `size` 1 being about 80 units tall.
void skull(Canvas& c, Vec2 at, float size, Color bone, Color eyes) {
  // Offsets are scaled before being added to `at`, and radii are multiplied by `size` as well, so
  // one face serves both the coin at 1.15 and the vial at 0.52.
  auto s = [&](Vec2 v) { return at + v * size; };
  Sdf head = unite({circle(s({0, -8}), 34 * size), box(s({0, 22}), Vec2{20, 14} * size, 7 * size)});
  style::body(c, head, bone, 6 * size, 5 * size);
  for (float x : {-14.0f, 14.0f}) {
    c.fill(circle(s({x, -4}), 10 * size), palette::ink);
    c.glow(circle(s({x, -3}), 2 * size), 7 * size, eyes);
  }
  c.fill(polygon({s({0, 8}), s({-6, 18}), s({6, 18})}), palette::ink);
  // The corner radius of 1 does not scale. At size 0.52 a tooth's half-width is 1.04, barely more
  // than it, so below size 0.5 the rounding would exceed the tooth.
  for (float x : {-9.0f, 0.0f, 9.0f}) c.fill(box(s({x, 30}), Vec2{2, 6} * size, 1), palette::ink);
}

Canvas cursedcoin() {
  Canvas c = blank();
  c.glow(circle(kCenter, 70), 50, withAlpha(palette::purple, 0.6f));
  Sdf coin = circle(kCenter, 88);
  style::shadow(c, coin);
  style::body(c, coin, hex(0x6e5a2e), 12);
  c.fill(ring(kCenter, 72, 6), withAlpha(palette::ink, 0.45f));
  for (int i = 0; i < 16; ++i) {
    // Sixteen dots, one every 22.5 degrees, run between the ring at 72 and the coin's edge at 88.
    Vec2 p = kCenter + polar(80, kPi * 2 * static_cast<float>(i) / 16);
    c.fill(circle(p, 2.6f), withAlpha(hex(0xb8a060), 0.8f));
  }
  c.fill(circle(kCenter, 66), withAlpha(hex(0x3a2c4e), 0.55f));
  skull(c, kCenter + Vec2{0, 2}, 1.15f, hex(0xd8ccb0), hex(0xd08cff));
  for (auto [p, s] : {std::pair{Vec2{40, 50}, 12.0f}, {Vec2{220, 196}, 10.0f}, {Vec2{214, 46}, 7.0f}})
    style::sparkle(c, p, s, hex(0xd8a8ff));
  return c;
}

Canvas poisonvial() {
  Canvas c = blank();
  style::halo(c, {128, 160}, 110, palette::green);
  Sdf flask = grow(polygon({{110, 62}, {146, 62}, {146, 112}, {200, 206}, {56, 206}, {110, 112}}), 10);
  Sdf lip = box({128, 56}, {30, 8}, 6);
  Sdf cork = box({128, 38}, {16, 12}, 5);
  style::shadow(c, unite({flask, lip, cork}));
  style::body(c, cork, palette::wood, 5);
  style::body(c, flask, hex(0xb9d4f0), 6);
  // Growing by -10 takes back the 10 added to the flask's polygon, which leaves a wall of glass 10
  // wide around the liquid. The half-plane then keeps what lies below y 146.
  Sdf liquid = intersect(grow(flask, -10), halfPlane({0, 146}, {0, -1}));
  style::body(c, liquid, hex(0x7fe04a), 10, 0);
  for (auto [p, r] : {std::pair{Vec2{108, 176}, 9.0f}, {Vec2{150, 188}, 6.0f}, {Vec2{140, 162}, 5.0f}})
    c.fill(circle(p, r), withAlpha(hex(0xd8ffb0), 0.9f));
  c.fill(path({{92, 150}, {78, 178}}, 5, 4), withAlpha(palette::white, 0.85f));
  style::body(c, lip, palette::steel, 5);
  for (auto [p, r] : {std::pair{Vec2{166, 30}, 10.0f}, {Vec2{188, 58}, 7.0f}, {Vec2{178, 10}, 5.0f}})
    style::flat(c, circle(p, r), hex(0x9ef060), 4);
  skull(c, {128, 178}, 0.52f, hex(0xeaffd8), withAlpha(hex(0x7fe04a), 0.8f));
  return c;
}

// A bramble: a vine along the points with thorns on both sides.
Sdf bramble(const std::vector<Vec2>& pts, float radius, int thornsEvery) {
  std::vector<Sdf> parts{path(pts, radius, radius)};
  // Thorns start half a step in, and the loop stops one point early because the direction needs
  // the next point: a step of 4 over a 24-segment curve gives points 2, 6, 10, 14, 18 and 22.
  // `thornsEvery` must be at least 1, since it is also a divisor.
  for (size_t i = thornsEvery / 2; i + 1 < pts.size(); i += thornsEvery) {
    Vec2 t = pts[i + 1] - pts[i];
    // Neighbouring points must differ, or this divides by a zero length.
    t = t / length(t);
    Vec2 n{-t.y, t.x};
    // Integer division numbers the thorns, and odd ones change side: point 2 gives 0 and -1, point
    // 6 gives 1 and +1.
    float side = (i / thornsEvery) % 2 ? 1.0f : -1.0f;
    // The base lies 2 units inside the vine's surface, so no gap shows. The point stands 30
    // further out and 12 along the vine, which makes the thorn lean forward.
    Vec2 base = pts[i] + n * side * (radius - 2);
    parts.push_back(polygon({base - t * 11, base + t * 11, base + n * side * 30 + t * 12}));
  }
  return unite(parts);
}

Canvas thorns() {
  Canvas c = blank();
  style::halo(c, kCenter, 120, palette::purple);
  // Three vines tangled into a rough ring.
  Sdf vineA = bramble(bezier({34, 200}, {50, 40}, {222, 64}, 24), 12, 4);
  Sdf vineB = bramble(bezier({40, 66}, {200, 40}, {214, 204}, 24), 11, 4);
  Sdf vineC = bramble(bezier({28, 112}, {112, 300}, {230, 120}, 24), 10, 4);
  style::shadow(c, unite({vineA, vineB, vineC}));
  // Painted from the back to the front, with the lightest vine last and on top.
  style::body(c, vineC, hex(0x45652a), 6);
  style::body(c, vineB, hex(0x4d6e2c), 6);
  style::body(c, vineA, hex(0x5f8a34), 6);
  for (auto [p, r] : {std::pair{Vec2{172, 70}, 12.0f}, {Vec2{72, 160}, 10.0f}, {Vec2{190, 168}, 9.0f}}) {
    // Five petals, 72 degrees apart. Their centres are about 1.06 r from each other and their
    // radius is 0.7 r, so neighbours overlap, and the centre dot of 0.5 r covers the small hole
    // left in the middle.
    for (int i = 0; i < 5; ++i) style::flat(c, circle(p + polar(r * 0.9f, kPi * 2 * i / 5 - kPi / 2), r * 0.7f), hex(0xc8408a), 4);
    c.fill(circle(p, r * 0.5f), palette::goldLight);
  }
  return c;
}

Canvas shield() {
  Canvas c = blank();
  style::halo(c, kCenter, 120, palette::night4);
  // Builds the closed outline as the top edge from left to right, the right side down to the
  // bottom point, then the left side back up. `inset` moves it inwards, and the bottom point rises
  // by 1.4 times as much: an inset of 18 lifts it from 236 to about 211.
  auto outlinePts = [](float inset) {
    std::vector<Vec2> pts = bezier({48 + inset, 40 + inset}, {128, 22 + inset}, {208 - inset, 40 + inset}, 12);
    std::vector<Vec2> right = bezier({208 - inset, 40 + inset}, {212 - inset, 176 - inset}, {128, 236 - inset * 1.4f}, 16);
    // Skips the first point of the side, since the top edge already ends at that corner.
    pts.insert(pts.end(), right.begin() + 1, right.end());
    // Mirrors the right side from the bottom up, leaving out both ends: the bottom point is its
    // own mirror image, and the top corner's mirror, 256 - (208 - inset) = 48 + inset, is the
    // point the outline began with.
    for (auto it = right.rbegin() + 1; it != right.rend() - 1; ++it) pts.push_back({256 - it->x, it->y});
    return pts;
  };
  Sdf outer = polygon(outlinePts(0));
  Sdf inner = polygon(outlinePts(18));
  style::shadow(c, outer);
  style::body(c, outer, palette::steel, 8);
  style::body(c, inner, hex(0x3457b8), 10, 4);
  Sdf chevron = path({{60, 168}, {128, 96}, {196, 168}}, 14, 14);
  // Clipping to the inner field shrunk by 8 keeps the chevron's ends off the steel rim.
  style::body(c, intersect(chevron, grow(inner, -8)), palette::gold, 6, 4);
  style::body(c, polygon(star({128, 70}, 5, 20, 9, -kPi / 2)), palette::goldLight, 5, 4);
  // The rivets belong on the rim: at x 128 its edges are at y 31 and y 49, and the rivet there
  // sits at 40.
  for (Vec2 p : {Vec2{62, 50}, Vec2{194, 50}, Vec2{128, 40}, Vec2{72, 150}, Vec2{184, 150}})
    style::flat(c, circle(p, 4.5f), palette::goldLight, 3);
  return c;
}
}  // namespace

// Draws the pictures at once and appends them in this order, which is also their order on the
// contact sheet. The sheet's sample cards look some of them up by these exact paths, so a path
// renamed only here leaves a sample card without its picture and gives no error.
void addCardArt(std::vector<Picture>& out) {
  out.push_back({"cards/strike.png", strike()});
  out.push_back({"cards/fireball.png", fireball()});
  out.push_back({"cards/lightning.png", lightning()});
  out.push_back({"cards/dagger.png", dagger()});
  out.push_back({"cards/hammer.png", hammer()});
  out.push_back({"cards/potion.png", potion()});
  out.push_back({"cards/regrowth.png", regrowth()});
  out.push_back({"cards/prayer.png", prayer()});
  out.push_back({"cards/bandage.png", bandage()});
  out.push_back({"cards/cursedcoin.png", cursedcoin()});
  out.push_back({"cards/poisonvial.png", poisonvial()});
  out.push_back({"cards/thorns.png", thorns()});
  out.push_back({"cards/shield.png", shield()});
}
