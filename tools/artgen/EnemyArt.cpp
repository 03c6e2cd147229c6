// Enemy portraits: small, round, fierce but friendly figures standing on their own shadow.
#include <cmath>

#include "Palette.h"
#include "Picture.h"
#include "Style.h"

namespace {
Canvas blank() { return Canvas(256, 256, 256); }

// Has to be called before the figure is painted, so that the feet cover the shadow. `halfWidth` is
// a radius: 104 gives a shadow 208 wide before the blur.
void groundShadow(Canvas& c, float halfWidth) {
  c.soft(ellipse({128, 238}, {halfWidth, 12}), 8, withAlpha(palette::ink, 0.5f));
}

// A cross eye: the lid cut slants down towards the nose and a brow sits on it.
// `side` is -1 for the eye on the viewer's left, +1 for the right one.
void eye(Canvas& c, Vec2 at, float r, Color iris, float side, Color brow = palette::ink) {
  // Points towards the nose: +1, to the right, for the eye on the left. A wrong `side` would make
  // the lids slant outwards.
  float inward = -side;
  // The lid's direction as a unit vector, about (0.89, 0.45) for the left eye; y grows downwards,
  // so it falls towards the nose.
  Vec2 dir = Vec2{inward, 0.5f} / length(Vec2{inward, 0.5f});
  // Of the two perpendiculars this picks the one pointing up the picture: (0.89, 0.45) gives
  // (0.45, -0.89), and the mirrored direction (-0.89, 0.45) gives (-0.45, -0.89).
  Vec2 up = dir.x > 0 ? Vec2{dir.y, -dir.x} : Vec2{-dir.y, dir.x};
  Vec2 lidPoint = at + Vec2{0, -r * 0.28f};
  // The half-plane removes what lies above the lid line. Iris and pupil are clipped to the result
  // below, so the lid covers them as well.
  Sdf ball = intersect(circle(at, r), halfPlane(lidPoint, up));
  style::flat(c, ball, palette::white, 5);
  Vec2 look = at + Vec2{inward * r * 0.16f, r * 0.12f};
  c.fill(intersect(circle(look, r * 0.62f), ball), iris);
  c.fill(intersect(circle(look, r * 0.3f), ball), palette::ink);
  // The glint is offset to the left in both eyes, not mirrored by `side`, so the light seems to
  // come from one direction.
  c.fill(circle(look + Vec2{-r * 0.22f, -r * 0.08f}, r * 0.14f), withAlpha(palette::white, 0.9f));
  // The brow's middle is 0.18 r above the lid line and its radius is 0.24 r, so it overlaps the
  // cut edge by 0.06 r and leaves no gap.
  Vec2 browMid = lidPoint + up * (r * 0.18f);
  c.fill(capsule(browMid - dir * (r * 1.15f), browMid + dir * (r * 1.0f), r * 0.24f), brow);
}

// An open grin: the lower half of an ellipse, with fangs hanging from its top edge.
void grin(Canvas& c, Vec2 at, Vec2 radii, std::initializer_list<float> fangs, float fangSize) {
  Sdf mouth = intersect(ellipse(at, radii), halfPlane(at, {0, -1}));
  style::flat(c, mouth, hex(0x5a1424), 5);
  // The tongue is clipped to the mouth, since its ellipse reaches down to 1.25 times the mouth's
  // height.
  c.fill(intersect(ellipse(at + Vec2{0, radii.y * 0.8f}, {radii.x * 0.55f, radii.y * 0.45f}), mouth), hex(0xd8506a));
  // Each `x` is an offset from the middle of the mouth. The fang's root starts 2 above the lip
  // line and is trimmed to the mouth grown by 1, so it meets the lip without standing out above
  // it.
  for (float x : fangs) {
    Vec2 top{at.x + x, at.y};
    c.fill(intersect(polygon({top + Vec2{-fangSize * 0.6f, -2}, top + Vec2{fangSize * 0.6f, -2}, top + Vec2{0, fangSize}}),
                     grow(mouth, 1)),
           palette::white);
  }
}

Canvas slime() {
  Canvas c = blank();
  groundShadow(c, 104);
  // The dome is cut flat at y 214 and melted into a wide, low ellipse, which spreads its foot like
  // a puddle.
  Sdf body = smoothUnite(intersect(ellipse({128, 150}, {100, 84}), halfPlane({0, 214}, {0, 1})),
                         ellipse({128, 212}, {110, 22}), 20);
  // The small circle sits off centre over the dome's top at y 66, and the wide blend of 30 draws
  // the two together into a leaning tip.
  body = smoothUnite(body, circle({120, 62}, 14), 30);
  Color lime = hex(0x8ed84c);
  style::body(c, body, lime, 14);
  for (auto [p, r] : {std::pair{Vec2{60, 176}, 9.0f}, {Vec2{196, 182}, 6.0f}, {Vec2{180, 110}, 5.0f}})
    c.fill(circle(p, r), withAlpha(style::lighter(lime, 0.5f), 0.8f));
  c.fill(rotated(ellipse({82, 100}, {20, 11}), {82, 100}, radians(-35)), withAlpha(palette::white, 0.85f));
  eye(c, {98, 134}, 22, hex(0x2f8a3a), -1);
  eye(c, {158, 134}, 22, hex(0x2f8a3a), 1);
  grin(c, {128, 166}, {30, 22}, {-14, 14}, 10);
  return c;
}

Canvas goblin() {
  Canvas c = blank();
  groundShadow(c, 70);
  Color skin = hex(0x7fb548);
  Color leather = hex(0x7a4a2a);
  Sdf feet = unite({ellipse({104, 230}, {20, 11}), ellipse({152, 230}, {20, 11})});
  Sdf tunic = grow(polygon({{96, 170}, {160, 170}, {176, 222}, {80, 222}}), 8);
  Sdf arms = unite({capsule({92, 184}, {72, 208}, 11), capsule({164, 184}, {192, 194}, 11)});
  Sdf hands = unite({circle({70, 212}, 12), circle({200, 192}, 12)});
  // Only the left ear is written out; mirroring about x = 128 takes its tip from 14 to 242.
  Sdf ears = mirrored(polygon({{80, 92}, {14, 62}, {30, 84}, {84, 130}}), 128);
  Sdf head = ellipse({128, 112}, {62, 56});
  // The club he waves.
  Sdf club = unite({capsule({194, 222}, {212, 150}, 7), capsule({210, 156}, {222, 110}, 17)});
  style::shadow(c, unite({tunic, head, ears, club}));
  style::body(c, feet, hex(0x4a2e1c), 5);
  // The club is painted before the hands, so the right hand at (200, 192) closes over its shaft,
  // which passes x 201.5 at that height. The arms go under the tunic, which hides where they
  // begin.
  style::body(c, club, palette::wood, 7);
  style::body(c, arms, skin, 5);
  style::body(c, tunic, leather, 10);
  style::body(c, hands, skin, 6);
  c.fill(box({128, 196}, {44, 5}, 2), hex(0x3e2414));
  style::flat(c, box({128, 196}, {9, 8}, 2), palette::gold, 4);
  style::body(c, ears, skin, 8);
  // Painted between the ears and the head, so the head covers the inner ends of both.
  c.fill(mirrored(polygon({{76, 100}, {34, 74}, {80, 118}}), 128), hex(0xd08a8a));
  style::body(c, head, skin, 12);
  eye(c, {104, 108}, 17, hex(0xf2c232), -1, hex(0x2a3a14));
  eye(c, {152, 108}, 17, hex(0xf2c232), 1, hex(0x2a3a14));
  style::body(c, ellipse({128, 134}, {11, 14}), style::darker(skin, 0.15f), 5, 4);
  grin(c, {128, 146}, {32, 16}, {-18, 18}, 9);
  return c;
}

Canvas skeleton() {
  Canvas c = blank();
  groundShadow(c, 70);
  Color bone = palette::bone;
  Sdf legs = unite({capsule({110, 200}, {104, 228}, 7), capsule({146, 200}, {152, 228}, 7)});
  Sdf feet = unite({ellipse({100, 232}, {16, 8}), ellipse({156, 232}, {16, 8})});
  Sdf spine = capsule({128, 150}, {128, 206}, 7);
  Sdf pelvis = box({128, 202}, {28, 10}, 8);
  std::vector<Sdf> ribs;
  // Each rib is 14 lower and 5 narrower per side than the one above, with half-widths 34, 29 and
  // 24. The curve's middle control point lies above its ends, so the ribs arch upwards.
  for (int i = 0; i < 3; ++i) {
    float y = 160 + 14 * static_cast<float>(i);
    float w = 34 - 5 * static_cast<float>(i);
    ribs.push_back(path(bezier({128 - w, y + 8}, {128, y - 10}, {128 + w, y + 8}, 8), 5, 5));
  }
  Sdf ribcage = unite(ribs);
  Sdf arms = unite({path({{94, 156}, {74, 182}, {66, 210}}, 6, 6), path({{162, 156}, {182, 182}, {190, 210}}, 6, 6)});
  Sdf hands = unite({circle({64, 214}, 9), circle({192, 214}, 9)});
  Sdf shoulders = capsule({94, 154}, {162, 154}, 7);
  Sdf cranium = unite({circle({128, 84}, 58), box({128, 122}, {38, 24}, 14)});
  Sdf jaw = box({128, 140}, {30, 10}, 8);
  style::shadow(c, unite({cranium, ribcage, arms, legs}));
  style::body(c, feet, bone, 4, 5);
  style::body(c, legs, bone, 4, 5);
  style::body(c, pelvis, bone, 5, 5);
  style::body(c, spine, bone, 4, 5);
  style::body(c, ribcage, bone, 4, 5);
  style::body(c, arms, bone, 4, 5);
  style::body(c, hands, bone, 4, 5);
  style::body(c, shoulders, bone, 4, 5);
  // The jaw goes under the cranium: it reaches down to y 150 and the cranium to 146, so only a
  // narrow edge of it shows.
  style::body(c, jaw, bone, 5);
  style::body(c, cranium, bone, 12);
  // `side` mirrors the socket's place and tilt, and the offset of side * -2 moves each light
  // towards the nose.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 socket{128 + side * 26, 96};
    c.fill(rotated(ellipse(socket, {19, 16}), socket, side * radians(-18)), palette::ink);
    c.glow(circle(socket + Vec2{side * -2, 2}, 3), 10, hex(0xff8a3a));
    c.fill(circle(socket + Vec2{side * -2, 2}, 5), hex(0xffc070));
  }
  c.fill(polygon({{128, 112}, {120, 126}, {136, 126}}), palette::ink);
  // The teeth are dark gaps painted over cranium and jaw, so they must come after both.
  for (float x : {-18.0f, -6.0f, 6.0f, 18.0f}) c.fill(box({128 + x, 138}, {2, 7}, 1), palette::ink);
  c.fill(path({{150, 34}, {142, 48}, {152, 58}}, 2.5f, 2), withAlpha(palette::ink, 0.6f));
  return c;
}

Canvas wolf() {
  Canvas c = blank();
  groundShadow(c, 80);
  Color fur = hex(0x7d8fb8);
  Color light = hex(0xd6deef);
  // The zigzag along the bottom of the polygon makes the fur's ragged edge; growing it by 6 fills
  // the outline out without redrawing it.
  Sdf chest = grow(polygon({{80, 150}, {176, 150}, {174, 200}, {160, 214}, {148, 206}, {138, 222}, {128, 212},
                            {118, 222}, {108, 206}, {96, 214}, {82, 200}}), 6);
  Sdf paws = unite({ellipse({100, 226}, {20, 12}), ellipse({156, 226}, {20, 12})});
  Sdf ears = mirrored(polygon({{68, 92}, {72, 18}, {116, 62}}), 128);
  Sdf cheeks = mirrored(polygon({{70, 104}, {34, 150}, {62, 146}, {50, 172}, {96, 156}}), 128);
  // The mirrored cheek tufts are blended into the head, so both get one continuous outline and
  // shading. The ears stay separate and are painted earlier, which lets the head cover their
  // roots.
  Sdf head = smoothUnite(ellipse({128, 108}, {66, 54}), cheeks, 8);
  Sdf muzzle = ellipse({128, 150}, {36, 30});
  style::shadow(c, unite({chest, head, ears}));
  style::body(c, chest, light, 10);
  for (float x : {-22.0f, 0.0f, 22.0f}) c.fill(polygon({{128 + x - 7, 176}, {128 + x + 7, 176}, {128 + x, 190}}), withAlpha(fur, 0.45f));
  style::body(c, paws, light, 5);
  style::body(c, ears, fur, 8);
  c.fill(mirrored(polygon({{76, 82}, {78, 34}, {106, 64}}), 128), hex(0xe29aa6));
  style::body(c, head, fur, 12);
  // Two corners lie on the mirror axis x = 128, so the halves meet there and form a single
  // kite-shaped mark.
  c.fill(mirrored(polygon({{128, 60}, {112, 90}, {128, 100}}), 128), style::darker(fur, 0.2f));
  style::body(c, muzzle, light, 8, 4);
  eye(c, {98, 112}, 16, hex(0xf2c232), -1);
  eye(c, {158, 112}, 16, hex(0xf2c232), 1);
  grin(c, {128, 156}, {24, 16}, {-13, 13}, 11);
  // The nose follows the muzzle so that it stays on top. Growing the triangle by 5 takes its
  // lowest point from y 144 to about 149, still above the mouth at 156.
  style::body(c, grow(polygon({{114, 130}, {142, 130}, {128, 144}}), 5), palette::ink, 4, 0);
  c.fill(ellipse({122, 132}, {5, 3}), withAlpha(palette::white, 0.6f));
  return c;
}

Canvas golem() {
  Canvas c = blank();
  groundShadow(c, 100);
  Color stone = hex(0x8d93a6);
  Color dark = hex(0x5e6478);
  Color rune = hex(0xffb545);
  Sdf legs = unite({box({96, 218}, {22, 18}, 8), box({160, 218}, {22, 18}, 8)});
  // Body and head lean by small opposite angles, 2 and -3 degrees, which makes the blocks look
  // stacked by hand.
  Sdf bodyShape = rotated(box({128, 160}, {68, 52}, 18), {128, 160}, radians(2));
  Sdf arms = unite({rotated(box({44, 172}, {26, 42}, 16), {44, 172}, radians(10)),
                    rotated(box({212, 172}, {26, 42}, 16), {212, 172}, radians(-10))});
  Sdf fists = unite({box({38, 214}, {26, 18}, 12), box({218, 214}, {26, 18}, 12)});
  Sdf shoulders = unite({circle({58, 124}, 30), circle({198, 124}, 30)});
  Sdf head = rotated(box({128, 88}, {44, 40}, 14), {128, 88}, radians(-3));
  style::shadow(c, unite({bodyShape, arms, head, fists}));
  style::body(c, legs, dark, 6);
  style::body(c, bodyShape, stone, 12);
  // A glowing rune holds it together.
  Sdf sigil = unite({outline(polygon({{128, 138}, {150, 166}, {128, 194}, {106, 166}}), 6), circle({128, 166}, 6)});
  // The glow goes down before the solid fill, so the rune keeps a clear edge.
  c.glow(sigil, 12, withAlpha(rune, 0.7f));
  c.fill(sigil, rune);
  c.fill(path({{84, 132}, {96, 146}, {90, 168}}, 2.5f, 2), withAlpha(palette::ink, 0.5f));
  c.fill(path({{176, 184}, {166, 196}, {172, 206}}, 2.5f, 2), withAlpha(palette::ink, 0.5f));
  style::body(c, arms, stone, 10);
  style::body(c, fists, dark, 8);
  // Painted after the arms to cover their tops: the shoulders reach down to y 154, while the
  // upright arm boxes begin at 130.
  style::body(c, shoulders, stone, 10);
  // The half-plane keeps what lies above y 108, a cap 14 high on shoulders that begin at y 94.
  c.fill(intersect(shoulders, halfPlane({0, 108}, {0, 1})), hex(0x6ea84a));
  style::body(c, head, stone, 12);
  // This repeats the box, pivot and angle of `head`, so a change to the head has to be made here
  // too, or the moss slips off it.
  c.fill(intersect(rotated(box({128, 88}, {44, 40}, 14), {128, 88}, radians(-3)), halfPlane({0, 62}, {0, 1})), hex(0x6ea84a));
  Sdf brow = rotated(box({128, 78}, {40, 7}, 4), {128, 78}, radians(-3));
  for (float side : {-1.0f, 1.0f}) {
    Sdf e = rotated(box({128 + side * 20, 92}, {11, 6}, 3), {128 + side * 20, 92}, side * radians(14));
    // The eye grown by 3 makes a dark rim. It is painted first, then the glow, then the bright
    // eye.
    c.fill(grow(e, 3), palette::ink);
    c.glow(e, 10, withAlpha(rune, 0.8f));
    c.fill(e, hex(0xfff0b0));
  }
  c.fill(brow, withAlpha(palette::ink, 0.35f));
  c.fill(box({128, 114}, {18, 3.5f}, 2), palette::ink);
  return c;
}

Canvas dragon() {
  Canvas c = blank();
  groundShadow(c, 80);
  Color scale = hex(0xe04a3a);
  Color belly = hex(0xf6c46a);
  Color wingColor = hex(0x9c2c3a);
  // Only the left wing is listed. The wings are painted first because body and head stand in front
  // of them.
  Sdf wings = mirrored(polygon({{86, 140}, {20, 60}, {30, 104}, {8, 112}, {34, 140}, {20, 158}, {74, 172}}), 128);
  // The tail starts inside the body's ellipse and is painted before it, so the body hides the
  // joint; it then tapers from 14 to 4.
  Sdf tail = path(bezier({168, 210}, {214, 228}, {226, 192}, 10), 14, 4);
  Sdf tailTip = polygon({{216, 196}, {236, 168}, {238, 200}});
  Sdf bodyShape = ellipse({128, 188}, {52, 46});
  Sdf feet = unite({ellipse({100, 230}, {18, 10}), ellipse({156, 230}, {18, 10})});
  // The right horn is the left one mirrored by hand, each x becoming 256 - x, so 60 turns into
  // 196. A change to one horn has to be repeated in the other.
  Sdf horns = unite({path(bezier({96, 70}, {76, 44}, {60, 14}, 8), 11, 2), path(bezier({160, 70}, {180, 44}, {196, 14}, 8), 11, 2)});
  Sdf frills = mirrored(polygon({{70, 100}, {30, 88}, {46, 106}, {28, 120}, {72, 126}}), 128);
  Sdf head = smoothUnite(ellipse({128, 104}, {60, 50}), box({128, 132}, {40, 24}, 20), 14);
  style::shadow(c, unite({wings, bodyShape, head, horns}));
  style::body(c, wings, wingColor, 10);
  c.fill(mirrored(path({{80, 146}, {26, 66}}, 2.5f, 2), 128), withAlpha(palette::ink, 0.45f));
  style::body(c, tail, scale, 6);
  style::body(c, tailTip, scale, 5);
  style::body(c, feet, scale, 5);
  style::body(c, bodyShape, scale, 12);
  Sdf chest = ellipse({128, 196}, {30, 32});
  style::body(c, chest, belly, 6, 0);
  // Each line is the outline of an ellipse whose top lies at y + 2, which gives 178, 194 and 210,
  // evenly 16 apart. Clipping to the chest cuts off what would run onto the red body.
  for (float y : {176.0f, 192.0f, 208.0f}) c.fill(intersect(outline(ellipse({128, y + 26}, {40, 24}), 3), chest), withAlpha(palette::goldDark, 0.5f));
  style::body(c, horns, palette::cream, 6);
  style::body(c, frills, wingColor, 6);
  // The head comes after horns and frills because their roots lie inside it and would show
  // otherwise.
  style::body(c, head, scale, 12);
  eye(c, {102, 98}, 17, hex(0xffd23a), -1, hex(0x5a1424));
  eye(c, {154, 98}, 17, hex(0xffd23a), 1, hex(0x5a1424));
  for (float x : {-12.0f, 12.0f}) c.fill(ellipse({128 + x, 126}, {4, 3}), hex(0x5a1424));
  grin(c, {128, 140}, {28, 12}, {-18, -8, 8, 18}, 8);
  return c;
}

Canvas mage() {
  Canvas c = blank();
  groundShadow(c, 80);
  Color robe = hex(0x6a3aa8);
  Color robeDark = hex(0x43226e);
  Color orb = hex(0xff5ad2);
  Sdf staff = capsule({206, 64}, {206, 232}, 6);
  Sdf orbShape = circle({206, 52}, 18);
  // Mirrored about x = 206, the axis of the staff, not about the middle of the picture.
  Sdf claw = mirrored(path(bezier({206, 78}, {188, 68}, {192, 44}, 6), 4, 2), 206);
  Sdf gown = grow(polygon({{100, 120}, {156, 120}, {186, 226}, {70, 226}}), 8);
  Sdf sleeves = unite({capsule({90, 150}, {66, 190}, 16), capsule({166, 150}, {196, 152}, 15)});
  Sdf hood = smoothUnite(circle({128, 106}, 56), polygon({{100, 62}, {140, 10}, {160, 70}}), 14);
  Sdf face = ellipse({128, 114}, {34, 38});
  style::shadow(c, unite({gown, hood, staff}));
  style::body(c, staff, palette::wood, 5);
  // Laid down before the gown and hood, so that they stand in front of the light; the orb itself
  // is painted near the end.
  c.glow(orbShape, 18, withAlpha(orb, 0.6f));
  style::body(c, gown, robe, 12);
  // Hem and front stripe are clipped to the gown, so they follow its slanted sides. The stripe is
  // painted second and crosses the hem.
  c.fill(intersect(box({128, 224}, {70, 8}, 0), gown), palette::gold);
  c.fill(intersect(capsule({128, 140}, {128, 230}, 8), gown), robeDark);
  style::body(c, sleeves, robe, 8);
  style::flat(c, circle({196, 154}, 10), hex(0xb8a2d0), 5);
  style::body(c, hood, robe, 12);
  // The gold ring borders the hood's opening, and the dark face is painted over its inside. The
  // glowing eyes have to follow the face or it would cover them.
  c.fill(ring({128, 114}, 40, 8), palette::gold);
  style::flat(c, face, hex(0x1a1030), 4);
  for (float side : {-1.0f, 1.0f}) {
    Sdf e = rotated(ellipse({128 + side * 14, 116}, {8, 4.5f}), {128 + side * 14, 116}, side * radians(20));
    c.glow(e, 10, withAlpha(orb, 0.9f));
    c.fill(e, hex(0xffd0f4));
  }
  // The claw goes before the orb, so the orb sits in front of its prongs.
  style::body(c, claw, palette::gold, 3, 4);
  style::body(c, orbShape, orb, 7);
  c.fill(circle({200, 46}, 5), withAlpha(palette::white, 0.85f));
  style::flat(c, polygon(star({128, 176}, 4, 14, 5, -kPi / 2)), palette::gold, 4);
  style::sparkle(c, {236, 28}, 9, hex(0xffb8ee));
  style::sparkle(c, {176, 36}, 7, hex(0xffb8ee));
  return c;
}
}  // namespace

// Like the cards, these are drawn immediately and appended in sheet order. The sample fight board
// finds the slime and the dragon by these paths.
void addEnemyArt(std::vector<Picture>& out) {
  out.push_back({"enemies/slime.png", slime()});
  out.push_back({"enemies/goblin.png", goblin()});
  out.push_back({"enemies/skeleton.png", skeleton()});
  out.push_back({"enemies/wolf.png", wolf()});
  out.push_back({"enemies/golem.png", golem()});
  out.push_back({"enemies/dragon.png", dragon()});
  out.push_back({"enemies/mage.png", mage()});
}
