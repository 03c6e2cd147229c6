// The middle pictures of the cards: one bold emblem each on a transparent ground.
#include <cmath>

#include "Palette.h"
#include "Picture.h"
#include "Style.h"

namespace {
// The middle of the 256 by 256 design space. Shapes mirrored with 256 - x are mirrored about this
// same x of 128.
constexpr Vec2 kCenter{128, 128};

// Width and design width are both 256, so one design unit is one pixel and the coordinates below
// can be read as pixels, with y growing downwards.
Canvas blank() { return Canvas(256, 256, 256); }

// The sword is laid out upright, tip at the top, and each part is turned by 45 degrees about the
// centre. Later paint covers earlier paint, so the guard goes on after the grip and the blade and
// hides where they meet it.
Canvas strike() {
  Canvas c = blank();
  style::halo(c, kCenter, 120, palette::orange);
  float angle = radians(45);
  auto turn = [&](Sdf s) { return rotated(std::move(s), kCenter, angle); };
  Sdf blade = turn(polygon({{128, 14}, {145, 42}, {145, 162}, {111, 162}, {111, 42}}));
  // The half-plane keeps the side its normal points away from, here x above 128. It has to be
  // turned like the blade, or the shading would no longer split the blade along its axis.
  Sdf bladeRight = intersect(blade, turn(halfPlane({128, 0}, {-1, 0})));
  Sdf guard = turn(unite({box({128, 168}, {46, 9}, 8), circle({82, 168}, 12), circle({174, 168}, 12)}));
  Sdf grip = turn(box({128, 196}, {9, 22}, 4));
  Sdf pommel = turn(circle({128, 228}, 13));
  style::shadow(c, unite({blade, guard, grip, pommel}));
  style::body(c, grip, palette::wood, 5);
  // Three slanted bands across the grip, which spans x 119 to 137 before the turn.
  for (float y : {184.0f, 196.0f, 208.0f}) c.fill(turn(capsule({120, y}, {136, y - 5}, 2.5f)), palette::ink);
  style::body(c, blade, palette::steel, 6);
  c.fill(bladeRight, withAlpha(palette::steelDark, 0.55f));
  c.fill(turn(capsule({128, 48}, {128, 150}, 2.5f)), withAlpha(palette::ink, 0.5f));
  style::body(c, guard, palette::gold, 6);
  style::body(c, pommel, palette::gold, 6);
  // The first offset is turned with the sword and marks a point 10 units inside the tip, at y 24
  // against 14. The second is added after the turn, so it shifts the sparkle along the picture's
  // own axes.
  style::sparkle(c, kCenter + rotate(Vec2{0, -104}, angle) + Vec2{-14, -2}, 16, palette::white);
  return c;
}

Canvas fireball() {
  Canvas c = blank();
  Vec2 head{104, 156};
  // One ball with three tongues that start wide inside it and taper off, the largest from 42 down
  // to 3. United into a single shape, they share one glow, shadow and body.
  Sdf flame = unite({
      circle(head, 56),
      path(bezier({96, 130}, {138, 78}, {202, 50}, 12), 42, 3),
      path(bezier({80, 120}, {86, 68}, {128, 38}, 12), 26, 2),
      path(bezier({132, 168}, {184, 152}, {218, 118}, 12), 28, 2),
  });
  c.glow(flame, 26, withAlpha(palette::orange, 0.5f));
  style::shadow(c, flame);
  style::body(c, flame, palette::red, 10);
  // The hotter layers are the same outline shrunk towards a point near the ball, so they nest
  // inside it and their tongues end earlier. The ball's radius of 56 becomes about 41 at 0.74 and
  // 27 at 0.48.
  c.fill(scaled(flame, head + Vec2{-4, 8}, 0.74f), palette::orange);
  c.fill(scaled(flame, head + Vec2{-8, 14}, 0.48f), hex(0xffd23a));
  c.fill(circle(head + Vec2{-10, 16}, 16), hex(0xfff6c8));
  for (auto [p, r] : {std::pair{Vec2{40, 210}, 7.0f}, {Vec2{176, 208}, 5.0f}, {Vec2{30, 120}, 5.0f}})
    style::flat(c, circle(p, r), palette::orange, 4);
  return c;
}

Canvas lightning() {
  Canvas c = blank();
  // Shrinks a shape about a fixed point: the bolt's top at y 18 moves to 128 - 110 * 0.84, about
  // 36. Bolt and highlight both go through it, which keeps them aligned.
  auto fit = [](Sdf s) { return scaled(std::move(s), {136, 128}, 0.84f); };
  Sdf bolt = fit(grow(polygon({{150, 18}, {204, 18}, {164, 98}, {204, 98}, {92, 240}, {118, 136}, {76, 136}}), 3));
  c.glow(bolt, 30, withAlpha(hex(0xffe25a), 0.55f));
  style::shadow(c, bolt);
  style::body(c, bolt, hex(0xffd23a), 8);
  // Growing by -3 pulls the highlight's outline inwards, leaving more of the yellow body visible
  // around it.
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
  // Walks the left edge backwards and mirrors it about x 128 to close the blade. The loop leaves
  // out the edge's first point, the tip, because it lies on the axis and would be added twice. The
  // lower end at 112 gives 144 on the other side.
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
  // The knobs sit on the two ends of the guard's curve, so these x values and the 146 have to
  // follow any change to that curve.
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
  // The order is part of the result: turn about the pivot, shrink about the centre, then shift.
  // Swapping steps would move the hammer within the picture.
  auto turn = [&](Sdf s) { return moved(scaled(rotated(std::move(s), pivot, angle), kCenter, kFit), kShift); };
  // Does to a point what turn does to a shape. The two must stay in step, or the burst drifts away
  // from the hammer's face.
  auto place = [&](Vec2 v) { return kCenter + kShift + (pivot + rotate(v - pivot, angle) - kCenter) * kFit; };
  // The centre is given in the upright hammer's coordinates, 20 units outside the left cap, whose
  // outer face is at x 54. Only that centre is transformed; the star itself keeps its full size.
  Sdf burst = polygon(star(place({34, 80}), 9, 40, 20, 0.2f));
  c.glow(burst, 24, withAlpha(hex(0xffd23a), 0.5f));
  style::body(c, burst, hex(0xffd23a), 6, 0);
  // The handle begins at y 80, inside the head that spans 38 to 98. Painting it before the head
  // hides its upper end.
  Sdf handle = turn(capsule({128, 80}, {128, 236}, 11));
  Sdf head = turn(box({128, 68}, {56, 30}, 8));
  // Each cap overlaps the end of the head by 6 units, so no gap opens between them: the left cap
  // ends at 78 and the head starts at 72.
  Sdf caps = turn(unite({box({66, 68}, {12, 38}, 6), box({190, 68}, {12, 38}, 6)}));
  Sdf band = turn(box({128, 68}, {14, 34}, 4));
  style::shadow(c, unite({handle, head, caps}));
  style::body(c, handle, palette::wood, 6);
  // One unit wider on each side than the handle's radius of 11, so the wrap covers the handle's
  // full width.
  c.fill(turn(box({128, 210}, {12, 18}, 5)), hex(0x5b3620));
  style::body(c, head, palette::steelDark, 9);
  style::body(c, caps, palette::steel, 6);
  style::body(c, band, palette::gold, 5);
  return c;
}

Canvas potion() {
  Canvas c = blank();
  style::halo(c, {128, 150}, 110, palette::red);
  // The liquid further down uses the same centre with radius 56, which leaves a 10 unit wall of
  // glass. Change both together.
  Sdf bulb = circle({128, 160}, 66);
  Sdf neck = box({128, 86}, {21, 28}, 4);
  Sdf glass = unite({bulb, neck});
  Sdf lip = box({128, 60}, {30, 9}, 6);
  Sdf cork = box({128, 42}, {17, 13}, 5);
  style::shadow(c, unite({glass, lip, cork}));
  style::body(c, cork, palette::wood, 5);
  style::body(c, glass, hex(0xb9d4f0), 6);
  // The wavy surface is a row of circles cut out of the liquid's top edge.
  Sdf liquid = intersect(circle({128, 160}, 56), halfPlane({0, 132}, {0, -1}));
  // Each circle is blended onto the liquid and rises to y 124, 8 above the flat cut at 132. They
  // reach about 53 units from the bulb's centre, so the clip at 56 only starts to matter if they
  // are moved outwards or enlarged.
  for (float x : {96.0f, 128.0f, 160.0f}) liquid = smoothUnite(liquid, intersect(circle({x, 138}, 14), circle({128, 160}, 56)), 6);
  style::body(c, liquid, palette::red, 10, 0);
  for (auto [p, r] : {std::pair{Vec2{104, 176}, 9.0f}, {Vec2{146, 196}, 6.0f}, {Vec2{150, 158}, 5.0f}, {Vec2{118, 206}, 4.0f}})
    c.fill(circle(p, r), withAlpha(hex(0xff9a9a), 0.9f));
  c.fill(path(bezier({80, 130}, {84, 108}, {104, 98}, 8), 6, 4), withAlpha(palette::white, 0.85f));
  // The lip is painted after the cork and the glass because it overlaps both and hides the joint
  // between them.
  style::body(c, lip, palette::steel, 5);
  style::sparkle(c, {196, 90}, 14, palette::white);
  return c;
}

Canvas regrowth() {
  Canvas c = blank();
  style::halo(c, {128, 130}, 120, palette::green);
  // The flat cut at y 228 keeps the upper part of the ellipse, a low dome from 192 to 228. The
  // stem starts at 222, within it.
  Sdf mound = intersect(ellipse({128, 226}, {84, 34}), halfPlane({0, 228}, {0, 1}));
  Sdf stem = path(bezier({128, 222}, {118, 160}, {134, 98}, 12), 10, 7);
  Sdf left = lens({124, 148}, {40, 98}, 58);
  Sdf right = lens({132, 112}, {222, 56}, 68);
  Sdf bud = lens({134, 104}, {146, 40}, 30);
  style::shadow(c, unite({mound, stem, left, right, bud}));
  style::body(c, mound, hex(0x7a4e2c), 8);
  style::body(c, stem, palette::greenDark, 5);
  // The leaves and the bud go over the stem, which hides the points where they grow out of it.
  for (const Sdf& l : {left, right, bud}) style::body(c, l, palette::green, 9);
  c.fill(path(bezier({120, 146}, {84, 118}, {50, 104}, 8), 3, 1.5f), withAlpha(palette::greenDark, 0.8f));
  c.fill(path(bezier({136, 112}, {178, 78}, {212, 62}, 8), 3, 1.5f), withAlpha(palette::greenDark, 0.8f));
  for (auto [p, s] : {std::pair{Vec2{56, 186}, 12.0f}, {Vec2{206, 150}, 10.0f}, {Vec2{74, 50}, 8.0f}}) {
    // Two crossed bars make a plus sign. With s at 12 each bar is 24 long and about 8 wide.
    Sdf plus = unite({box(p, {s, s * 0.34f}, 2), box(p, {s * 0.34f, s}, 2)});
    style::flat(c, plus, hex(0xb8f5a0), 4);
  }
  return c;
}

Canvas prayer() {
  Canvas c = blank();
  c.glow(circle(kCenter, 60), 70, withAlpha(palette::goldLight, 0.55f));
  Sdf rays = grow(polygon(star(kCenter, 12, 112, 66, -kPi / 2)), 2);
  // Twelve rays stand 30 degrees apart. Turning this star by kPi / 12, which is 15 degrees, puts
  // its shorter rays into the gaps of the first.
  Sdf shortRays = grow(polygon(star(kCenter, 12, 88, 60, -kPi / 2 + kPi / 12)), 2);
  Sdf disc = circle(kCenter, 54);
  style::shadow(c, rays);
  style::body(c, rays, palette::gold, 8);
  style::body(c, shortRays, palette::goldLight, 6, 4);
  // The inner corners of both stars lie at 60 or more from the centre, so the disc of 54 leaves a
  // rim of ray colour all round.
  style::body(c, disc, hex(0xffd45e), 10);
  c.fill(ring(kCenter, 38, 5), withAlpha(palette::goldDark, 0.55f));
  c.fill(circle(kCenter + Vec2{-14, -16}, 12), withAlpha(palette::white, 0.7f));
  return c;
}

Canvas bandage() {
  Canvas c = blank();
  style::halo(c, kCenter, 110, palette::green);
  Sdf strip = box(kCenter, {104, 30}, 28);
  // One strip turned both ways makes the cross. The second is painted later and lies on top, and
  // the pad is turned by the same 45 degrees so that it sits square on that strip.
  Sdf first = rotated(strip, kCenter, radians(-45));
  Sdf second = rotated(strip, kCenter, radians(45));
  Sdf pad = rotated(box(kCenter, {34, 24}, 7), kCenter, radians(45));
  style::shadow(c, unite({first, second}));
  style::body(c, first, hex(0xe8cfa8), 9);
  style::body(c, second, palette::cream, 9);
  style::body(c, pad, hex(0xf2b9a0), 6, 4);
  // The offsets are set out along the unturned strip and then turned with it. Those at 14 stay on
  // the pad, whose half length is 34, while those at 72 in the next loop fall on the bare strip
  // beyond it.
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
  // Turns an offset from the skull's centre into a canvas point. It scales positions only, so
  // radii and box sizes have to be multiplied by size themselves.
  auto s = [&](Vec2 v) { return at + v * size; };
  // The cranium reaches up to -42 and the jaw down to 36, 78 units in all at size 1 and about 41
  // at 0.52.
  Sdf head = unite({circle(s({0, -8}), 34 * size), box(s({0, 22}), Vec2{20, 14} * size, 7 * size)});
  style::body(c, head, bone, 6 * size, 5 * size);
  for (float x : {-14.0f, 14.0f}) {
    c.fill(circle(s({x, -4}), 10 * size), palette::ink);
    // The glow comes after the dark socket, since the socket painted later would cover it.
    c.glow(circle(s({x, -3}), 2 * size), 7 * size, eyes);
  }
  c.fill(polygon({s({0, 8}), s({-6, 18}), s({6, 18})}), palette::ink);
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
    // Sixteen dots, 22.5 degrees apart, run at radius 80, between the engraved ring at 72 and the
    // coin's edge at 88.
    Vec2 p = kCenter + polar(80, kPi * 2 * static_cast<float>(i) / 16);
    c.fill(circle(p, 2.6f), withAlpha(hex(0xb8a060), 0.8f));
  }
  c.fill(circle(kCenter, 66), withAlpha(hex(0x3a2c4e), 0.55f));
  // At 1.15 the skull is about 90 units tall and stays within the dark inner disc, which is 132
  // across.
  skull(c, kCenter + Vec2{0, 2}, 1.15f, hex(0xd8ccb0), hex(0xd08cff));
  for (auto [p, s] : {std::pair{Vec2{40, 50}, 12.0f}, {Vec2{220, 196}, 10.0f}, {Vec2{214, 46}, 7.0f}})
    style::sparkle(c, p, s, hex(0xd8a8ff));
  return c;
}

Canvas poisonvial() {
  Canvas c = blank();
  style::halo(c, {128, 160}, 110, palette::green);
  // Growing the polygon by 10 rounds its corners and pushes the base from y 206 down to 216.
  Sdf flask = grow(polygon({{110, 62}, {146, 62}, {146, 112}, {200, 206}, {56, 206}, {110, 112}}), 10);
  Sdf lip = box({128, 56}, {30, 8}, 6);
  Sdf cork = box({128, 38}, {16, 12}, 5);
  style::shadow(c, unite({flask, lip, cork}));
  style::body(c, cork, palette::wood, 5);
  style::body(c, flask, hex(0xb9d4f0), 6);
  // Shrinking by the same 10 brings the outline back to about the original polygon, which leaves
  // an even glass wall. The cut at y 146 sets the level of the liquid.
  Sdf liquid = intersect(grow(flask, -10), halfPlane({0, 146}, {0, -1}));
  style::body(c, liquid, hex(0x7fe04a), 10, 0);
  for (auto [p, r] : {std::pair{Vec2{108, 176}, 9.0f}, {Vec2{150, 188}, 6.0f}, {Vec2{140, 162}, 5.0f}})
    c.fill(circle(p, r), withAlpha(hex(0xd8ffb0), 0.9f));
  c.fill(path({{92, 150}, {78, 178}}, 5, 4), withAlpha(palette::white, 0.85f));
  style::body(c, lip, palette::steel, 5);
  for (auto [p, r] : {std::pair{Vec2{166, 30}, 10.0f}, {Vec2{188, 58}, 7.0f}, {Vec2{178, 10}, 5.0f}})
    style::flat(c, circle(p, r), hex(0x9ef060), 4);
  // At this size and place the skull spans about y 156 to 197, inside the liquid that runs from
  // 146 to 206.
  skull(c, {128, 178}, 0.52f, hex(0xeaffd8), withAlpha(hex(0x7fe04a), 0.8f));
  return c;
}

// A bramble: a vine along the points with thorns on both sides.
Sdf bramble(const std::vector<Vec2>& pts, float radius, int thornsEvery) {
  std::vector<Sdf> parts{path(pts, radius, radius)};
  // Starts half a spacing in, so the first thorn is not at the vine's very end: with a spacing of
  // 4 the thorns sit at points 2, 6, 10 and so on. thornsEvery must be at least 1 because it is
  // also a divisor, and the bound keeps pts[i + 1] valid.
  for (size_t i = thornsEvery / 2; i + 1 < pts.size(); i += thornsEvery) {
    Vec2 t = pts[i + 1] - pts[i];
    // The direction along the vine is brought to length 1, which needs neighbouring points that
    // differ.
    t = t / length(t);
    Vec2 n{-t.y, t.x};
    // The thorn's number decides its side: points 2, 6 and 10 give 0, 1 and 2, so the sides
    // alternate.
    float side = (i / thornsEvery) % 2 ? 1.0f : -1.0f;
    // The base is sunk 2 units into the vine so that no gap shows between thorn and stem.
    Vec2 base = pts[i] + n * side * (radius - 2);
    // The base is 22 units wide and the tip stands 30 out and 12 further along, so thorns lean
    // towards the end of the vine.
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
  // Painted from the back to the front: vineC lies lowest and vineA crosses over both others.
  style::body(c, vineC, hex(0x45652a), 6);
  style::body(c, vineB, hex(0x4d6e2c), 6);
  style::body(c, vineA, hex(0x5f8a34), 6);
  for (auto [p, r] : {std::pair{Vec2{172, 70}, 12.0f}, {Vec2{72, 160}, 10.0f}, {Vec2{190, 168}, 9.0f}}) {
    // Five petals, 72 degrees apart with the first pointing up. At r 12 they are circles of 8.4
    // centred 10.8 out, so neighbours overlap, and the centre painted next covers where they meet.
    for (int i = 0; i < 5; ++i) style::flat(c, circle(p + polar(r * 0.9f, kPi * 2 * i / 5 - kPi / 2), r * 0.7f), hex(0xc8408a), 4);
    c.fill(circle(p, r * 0.5f), palette::goldLight);
  }
  return c;
}

Canvas shield() {
  Canvas c = blank();
  style::halo(c, kCenter, 120, palette::night4);
  // Builds the shield's outline moved inwards by inset, as the top edge, the right side and the
  // right side mirrored. At 18 the upper corners move from 48 and 208 to 66 and 190, and the
  // bottom point rises from 236 to about 211.
  auto outlinePts = [](float inset) {
    std::vector<Vec2> pts = bezier({48 + inset, 40 + inset}, {128, 22 + inset}, {208 - inset, 40 + inset}, 12);
    std::vector<Vec2> right = bezier({208 - inset, 40 + inset}, {212 - inset, 176 - inset}, {128, 236 - inset * 1.4f}, 16);
    // The right side begins on the corner where the top edge ends, so its first point is skipped.
    pts.insert(pts.end(), right.begin() + 1, right.end());
    // Runs back up from the bottom and mirrors each point about x 128. Both ends are left out: the
    // bottom point lies on the axis, and the corner's mirror image is already the first point of
    // the outline.
    for (auto it = right.rbegin() + 1; it != right.rend() - 1; ++it) pts.push_back({256 - it->x, it->y});
    return pts;
  };
  Sdf outer = polygon(outlinePts(0));
  Sdf inner = polygon(outlinePts(18));
  style::shadow(c, outer);
  style::body(c, outer, palette::steel, 8);
  style::body(c, inner, hex(0x3457b8), 10, 4);
  Sdf chevron = path({{60, 168}, {128, 96}, {196, 168}}, 14, 14);
  // The chevron's ends reach past the inner field, so it is clipped to an outline 8 units inside
  // that field.
  style::body(c, intersect(chevron, grow(inner, -8)), palette::gold, 6, 4);
  style::body(c, polygon(star({128, 70}, 5, 20, 9, -kPi / 2)), palette::goldLight, 5, 4);
  for (Vec2 p : {Vec2{62, 50}, Vec2{194, 50}, Vec2{128, 40}, Vec2{72, 150}, Vec2{184, 150}})
    style::flat(c, circle(p, 4.5f), palette::goldLight, 3);
  return c;
}

// The reward cards: what a won fight may add to the deck.

Canvas throwingstar() {
  Canvas c = blank();
  style::halo(c, kCenter, 112, palette::cyan);
  Sdf blade = grow(polygon(star(kCenter, 4, 104, 30, radians(-30))), 2);
  style::shadow(c, blade);
  style::body(c, blade, palette::steel, 7);
  // Shades one half of every point, going the same way round, to make the blades look folded. The
  // angle of -30 degrees and the inner radius of 30 repeat the star's own values and have to
  // change with them.
  for (int i = 0; i < 4; ++i) {
    float a = radians(-30) + kPi / 2 * static_cast<float>(i);
    Vec2 tip = kCenter + polar(96, a);
    Vec2 side = kCenter + polar(30, a + kPi / 4);
    c.fill(polygon({kCenter, tip, side}), withAlpha(palette::steelDark, 0.55f));
  }
  // The hub covers the middle, where the shaded triangles meet. Its radius of 22 stays inside the
  // star's inner corners at 30.
  style::body(c, circle(kCenter, 22), palette::night3, 6);
  c.fill(ring(kCenter, 11, 4), palette::steel);
  style::sparkle(c, kCenter + polar(100, radians(-30)) + Vec2{10, -6}, 16, palette::white);
  return c;
}

Canvas frostshard() {
  Canvas c = blank();
  c.glow(circle(kCenter, 60), 60, withAlpha(palette::cyan, 0.5f));
  Sdf main = polygon({{128, 18}, {168, 110}, {128, 238}, {88, 110}});
  // The side crystals turn about their own lowest point, 128,200, so both grow from one root. That
  // root lies inside the main crystal, which is painted last and hides it.
  Sdf left = rotated(polygon({{128, 60}, {150, 130}, {128, 200}, {106, 130}}), {128, 200}, radians(-38));
  Sdf right = rotated(polygon({{128, 80}, {146, 140}, {128, 200}, {110, 140}}), {128, 200}, radians(40));
  style::shadow(c, unite({main, left, right}));
  style::body(c, left, hex(0x8fd8f5), 6);
  style::body(c, right, hex(0x8fd8f5), 6);
  style::body(c, main, hex(0xbdf0ff), 8);
  // The darker half follows the main crystal's right side but stays inside it, 12 units short of
  // both tips and 8 short of the widest point.
  c.fill(polygon({{128, 30}, {160, 110}, {128, 226}}), withAlpha(palette::cyanDark, 0.35f));
  c.fill(path({{118, 60}, {104, 112}}, 4, 2), withAlpha(palette::white, 0.85f));
  for (auto [p, s] : {std::pair{Vec2{58, 64}, 16.0f}, {Vec2{200, 74}, 12.0f}, {Vec2{204, 206}, 10.0f}})
    style::sparkle(c, p, s, palette::white);
  return c;
}

Canvas spear() {
  Canvas c = blank();
  style::halo(c, kCenter, 116, palette::gold);
  float angle = radians(40);
  auto turn = [&](Sdf s) { return rotated(std::move(s), kCenter, angle); };
  Sdf shaft = turn(capsule({128, 70}, {128, 246}, 8));
  Sdf head = turn(polygon({{128, 6}, {152, 58}, {136, 78}, {120, 78}, {104, 58}}));
  Sdf collar = turn(box({128, 82}, {16, 7}, 3));
  // Both ribbons start just below the collar. They are painted over the shaft and are not part of
  // the shadow's shape.
  Sdf ribbon = turn(unite({path(bezier({128, 92}, {96, 110}, {84, 140}, 8), 8, 3),
                           path(bezier({128, 92}, {112, 124}, {112, 156}, 8), 7, 3)}));
  style::shadow(c, unite({shaft, head, collar}));
  style::body(c, shaft, palette::wood, 5);
  style::body(c, ribbon, palette::red, 4);
  style::body(c, head, palette::steel, 7);
  // Darkens one side of the head. The cutting plane is turned with the spear so that the edge of
  // the shading stays on its axis.
  c.fill(intersect(head, turn(halfPlane({128, 0}, {-1, 0}))), withAlpha(palette::steelDark, 0.55f));
  // The collar covers y 75 to 89 before the turn, hiding where the head, which ends at 78, meets
  // the shaft.
  style::body(c, collar, palette::gold, 5);
  style::sparkle(c, kCenter + rotate(Vec2{0, -118}, angle) + Vec2{-8, 4}, 16, palette::white);
  return c;
}

// A burning rock falling from the upper right, its fire trailing behind it.
Canvas fallingFire(Color rock, Color fire, float headRadius) {
  Canvas c = blank();
  Vec2 head{100, 160};
  // The curves' ends are fixed and only their starting widths follow headRadius, so a bigger rock
  // gets a fuller tail that ends in the same places. All three start at or near the head and are
  // hidden there by the stone painted later.
  Sdf tail = unite({path(bezier(head, {160, 90}, {236, 22}, 12), headRadius, 4),
                    path(bezier(head + Vec2{-20, -10}, {120, 70}, {170, 20}, 12), headRadius * 0.6f, 2),
                    path(bezier(head + Vec2{14, 18}, {190, 140}, {240, 100}, 12), headRadius * 0.55f, 2)});
  c.glow(tail, 24, withAlpha(fire, 0.5f));
  style::shadow(c, unite({tail, circle(head, headRadius)}));
  style::body(c, tail, fire, 8, 0);
  // The bright core is the tail shrunk towards the head, so it stays joined to the rock and ends
  // at about 70 percent of the tail's length.
  c.fill(scaled(tail, head, 0.7f), withAlpha(hex(0xffd23a), 0.85f));
  Sdf stone = circle(head, headRadius);
  style::body(c, stone, rock, 10);
  // The spots are laid out for a radius of 50 and scaled to the actual one. At 36 the factor is
  // 0.72, so the spot of radius 9 becomes about 6.5 and keeps its relative place on the stone.
  for (auto [p, r] : {std::pair{Vec2{-14, -10}, 9.0f}, {Vec2{12, 12}, 7.0f}, {Vec2{14, -16}, 5.0f}})
    c.fill(circle(head + p * (headRadius / 50), r * (headRadius / 50)), withAlpha(style::darker(rock), 0.8f));
  c.fill(ring(head, headRadius - 3, 3), withAlpha(hex(0xffd23a), 0.6f));
  return c;
}

Canvas comet() {
  Canvas c = fallingFire(palette::night4, palette::cyan, 36);
  style::sparkle(c, {54, 60}, 16, palette::white);
  style::sparkle(c, {210, 200}, 12, palette::cyan);
  return c;
}

Canvas meteor() {
  Canvas c = fallingFire(hex(0x6b4a3a), palette::orange, 54);
  for (auto [p, r] : {std::pair{Vec2{36, 220}, 8.0f}, {Vec2{178, 222}, 6.0f}, {Vec2{44, 96}, 5.0f}})
    style::flat(c, circle(p, r), palette::orange, 4);
  return c;
}

Canvas herbs() {
  Canvas c = blank();
  style::halo(c, {128, 140}, 116, palette::green);
  Sdf twine = box({128, 190}, {22, 10}, 4);
  std::vector<Sdf> leaves;
  // All leaves start from the same point, 128,188. The twine painted near the end spans y 180 to
  // 200 and covers that point as well as the tops of the stems.
  for (auto [tip, width] : {std::pair{Vec2{60, 52}, 44.0f}, {Vec2{128, 26}, 48.0f}, {Vec2{198, 56}, 44.0f}})
    leaves.push_back(lens({128, 188}, tip, width));
  Sdf stems = unite({path({{120, 196}, {108, 240}}, 5, 4), path({{128, 196}, {128, 244}}, 5, 4),
                     path({{136, 196}, {150, 240}}, 5, 4)});
  style::shadow(c, unite({unite(leaves), stems}));
  style::body(c, stems, palette::greenDark, 4);
  // Painted from left to right, so each leaf overlaps the one before. Index 1 is the middle leaf
  // and gets its own green.
  for (std::size_t i = 0; i < leaves.size(); ++i)
    style::body(c, leaves[i], i == 1 ? palette::green : hex(0x48b85a), 8);
  // These tips repeat the ones the leaves are built from and must change with them. Each vein
  // stops a fifth of the way short of its tip: for the middle leaf at y 26 + 162 * 0.2, about 58.
  for (Vec2 tip : {Vec2{60, 52}, Vec2{128, 26}, Vec2{198, 56}})
    c.fill(path({{128, 186}, tip + (Vec2{128, 188} - tip) * 0.2f}, 2.5f, 1), withAlpha(palette::greenDark, 0.8f));
  style::body(c, twine, palette::wood, 4);
  style::sparkle(c, {212, 150}, 14, hex(0xb8f5a0));
  return c;
}

Canvas elixir() {
  Canvas c = blank();
  style::halo(c, {128, 150}, 112, palette::cyan);
  Sdf glass = unite({ellipse({128, 168}, {58, 68}), box({128, 82}, {16, 30}, 4)});
  Sdf lip = box({128, 54}, {26, 8}, 6);
  Sdf stopper = unite({circle({128, 30}, 16), box({128, 44}, {10, 8}, 2)});
  style::shadow(c, unite({glass, lip, stopper}));
  style::body(c, glass, hex(0xb9d4f0), 6);
  // Both radii are 10 smaller than the glass bulb's, which leaves the wall, and the cut at y 140
  // is the surface.
  Sdf liquid = intersect(ellipse({128, 168}, {48, 58}), halfPlane({0, 140}, {0, -1}));
  style::body(c, liquid, hex(0x3fa8ff), 10, 0);
  // The same ellipse cut lower, at y 186, tints the bottom of the liquid without spilling over its
  // edge. If the ellipse above changes, this one has to change too.
  c.fill(intersect(ellipse({128, 168}, {48, 58}), halfPlane({0, 186}, {0, -1})), withAlpha(hex(0x7a6cff), 0.6f));
  for (auto [p, r] : {std::pair{Vec2{110, 182}, 8.0f}, {Vec2{146, 204}, 6.0f}, {Vec2{140, 160}, 4.0f}})
    c.fill(circle(p, r), withAlpha(hex(0xd8f0ff), 0.9f));
  c.fill(path(bezier({86, 140}, {88, 118}, {104, 108}, 8), 5, 3), withAlpha(palette::white, 0.85f));
  style::body(c, lip, palette::gold, 5);
  // The stopper goes on after the lip, so its neck, which ends at y 52, lies over the lip that
  // starts at 46.
  style::body(c, stopper, palette::purple, 6);
  style::sparkle(c, {200, 86}, 14, palette::white);
  style::sparkle(c, {56, 210}, 10, palette::cyan);
  return c;
}

Canvas phoenixfeather() {
  Canvas c = blank();
  c.glow(circle({128, 128}, 70), 60, withAlpha(palette::orange, 0.5f));
  Vec2 base{70, 232}, tip{196, 22};
  Sdf vane = lens(base, tip, 84);
  // The inner layers move both ends inwards along the feather and get narrower, 84 to 54 to 26, so
  // each lies within the one before.
  Sdf inner = lens(base + Vec2{14, -24}, tip + Vec2{-8, 16}, 54);
  Sdf core = lens(base + Vec2{30, -52}, tip + Vec2{-16, 34}, 26);
  Sdf quill = path({base + Vec2{-18, 16}, tip + Vec2{-10, 18}}, 5, 2);
  style::shadow(c, unite({vane, quill}));
  style::body(c, vane, palette::red, 8);
  c.fill(inner, palette::orange);
  c.fill(core, hex(0xffd23a));
  // Six pairs of barbs sit at 14 to 84 percent of the way from base to tip. The first pair starts
  // at about 88,203 and the last at 176,56.
  for (int i = 1; i < 7; ++i) {
    Vec2 at = base + (tip - base) * (0.14f * static_cast<float>(i));
    c.fill(path({at, at + Vec2{-34, -14}}, 2.5f, 1), withAlpha(palette::redDark, 0.7f));
    c.fill(path({at, at + Vec2{22, 30}}, 2.5f, 1), withAlpha(palette::redDark, 0.7f));
  }
  // The quill is painted after the barbs and covers their inner ends. It starts below the base of
  // the vane, so a bare piece of shaft shows there.
  style::body(c, quill, palette::goldLight, 3);
  for (auto [p, s] : {std::pair{Vec2{210, 120}, 14.0f}, {Vec2{52, 90}, 12.0f}, {Vec2{170, 220}, 10.0f}})
    style::sparkle(c, p, s, hex(0xffe25a));
  return c;
}
}  // namespace

// Draws every card in turn and appends it with its file name, leaving what is already in the list
// untouched. The drawing functions are local to this source file, so a new card reaches the output
// only through a line here.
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
  out.push_back({"cards/throwingstar.png", throwingstar()});
  out.push_back({"cards/frostshard.png", frostshard()});
  out.push_back({"cards/spear.png", spear()});
  out.push_back({"cards/comet.png", comet()});
  out.push_back({"cards/meteor.png", meteor()});
  out.push_back({"cards/herbs.png", herbs()});
  out.push_back({"cards/elixir.png", elixir()});
  out.push_back({"cards/phoenixfeather.png", phoenixfeather()});
}
