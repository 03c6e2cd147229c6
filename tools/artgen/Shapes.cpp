/*
 * Shapes are built as closures that take a point and return its signed distance. The basic ones
 * capture their measurements, while the combining ones take over other closures, so a finished
 * shape owns its whole tree and outlives the call that built it. Sampling a point runs down that
 * tree and combines the distances on the way back. Point lists from the curve and star helpers
 * become shapes through path or polygon. Combined results have the right sign, but away from the
 * edge they may be only an estimate of the distance.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

Sdf everywhere() {
  return [](Vec2) { return -1e9f; };
}

Sdf circle(Vec2 center, float radius) {
  return [=](Vec2 p) { return length(p - center) - radius; };
}

Sdf ellipse(Vec2 center, Vec2 radii) {
  // Distance estimate scaled by the gradient: close enough near the edge, which is all the
  // anti-aliasing and outlines look at.
  return [=](Vec2 p) {
    Vec2 q = p - center;
    float k0 = length(Vec2{q.x / radii.x, q.y / radii.y});
    float k1 = length(Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
    // At the exact centre both lengths are 0 and the formula would divide by zero.
    if (k1 == 0) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1) / k1;
  };
}

Sdf box(Vec2 center, Vec2 halfSize, float cornerRadius) {
  return [=](Vec2 p) {
    // Taking absolute values folds the four quadrants into one. The box is shrunk by the corner
    // radius here and grown back at the end, which rounds it: half size 46 with corner 14 leaves
    // 32, so a point 46 to the right gives 14 - 14 = 0, on the edge.
    Vec2 q{std::abs(p.x - center.x) - halfSize.x + cornerRadius,
           std::abs(p.y - center.y) - halfSize.y + cornerRadius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
  };
}

namespace {
// Distance to a capsule whose radius goes from ra at a to rb at b.
float taperDistance(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
  Vec2 ab = b - a;
  float h = dot(ab, ab);
  // Both ends coincide, so there is no axis to divide by; the larger circle remains.
  if (h == 0) return length(p - a) - std::max(ra, rb);
  Vec2 w = p - a;
  // In units of the axis length: q.y runs from 0 at a to 1 at b, and q.x is the sideways offset,
  // made positive because both sides are alike.
  Vec2 q = Vec2{std::abs(cross(ab, w)), dot(w, ab)} / h;
  float d = ra - rb;
  // One end swallows the other: the shape is that end's circle.
  if (d * d >= h) return length(p - (ra > rb ? a : b)) - std::max(ra, rb);
  Vec2 c{std::sqrt(h - d * d), d};
  // k picks the nearest part: below 0 the cap at a, above c.x the cap at b, otherwise the slanted
  // side. For a = (0, 0), b = (10, 0), both radii 2 and p = (5, 6): q = (0.6, 0.5), c = (10, 0), k
  // = 5, so the side applies and the result is 6 - 2 = 4.
  float k = cross(c, q);
  float m = dot(c, q);
  float n = dot(q, q);
  if (k < 0) return std::sqrt(h * n) - ra;
  if (k > c.x) return std::sqrt(h * (n + 1 - 2 * q.y)) - rb;
  return m - ra;
}
}  // namespace

Sdf capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) { return taperDistance(p, a, b, radius, radius); };
}

// Needs at least one point, and neighbouring points must differ, since each edge's squared length
// is a divisor. Either winding direction works.
Sdf polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    float d = dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vec2 e = v[j] - v[i];
      Vec2 w = p - v[i];
      Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
      d = std::min(d, dot(b, b));
      bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      // Flips for each edge crossed by a ray going right from p; an odd count means inside. Using
      // >= at one end and < at the other counts a shared corner once.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

// The radius changes by equal steps per segment, whatever the segment lengths: nine points from 2
// to 20 make eight steps of 2.25. Fewer than two points give a shape that is outside everywhere.
Sdf path(std::vector<Vec2> pts, float r0, float r1) {
  return [=, pts = std::move(pts)](Vec2 p) {
    float best = 1e9f;
    float last = static_cast<float>(pts.size() - 1);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      float ra = r0 + (r1 - r0) * (static_cast<float>(i) / last);
      float rb = r0 + (r1 - r0) * (static_cast<float>(i + 1) / last);
      best = std::min(best, taperDistance(p, pts[i], pts[i + 1], ra, rb));
    }
    return best;
  };
}

Sdf ring(Vec2 center, float radius, float thickness) {
  return [=](Vec2 p) { return std::abs(length(p - center) - radius) - thickness / 2; };
}

Sdf halfPlane(Vec2 point, Vec2 outward) {
  // Scaled to length 1 so that the result is in design units; outward must not be zero.
  Vec2 n = outward / length(outward);
  return [=](Vec2 p) { return dot(p - point, n); };
}

Sdf unite(std::vector<Sdf> shapes) {
  return [shapes = std::move(shapes)](Vec2 p) {
    float d = 1e9f;
    for (const Sdf& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Sdf intersect(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf subtract(Sdf a, Sdf cut) {
  return [a = std::move(a), cut = std::move(cut)](Vec2 p) { return std::max(a(p), -cut(p)); };
}

Sdf smoothUnite(Sdf a, Sdf b, float k) {
  return [=, a = std::move(a), b = std::move(b)](Vec2 p) {
    float da = a(p), db = b(p);
    // h is the share of a: 1 where a is nearer by k or more, 0 where b is. At equal distances it
    // is 0.5 and the joint is filled out by k / 4.
    float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
    return db + (da - db) * h - k * h * (1 - h);
  };
}

Sdf grow(Sdf a, float amount) {
  return [=, a = std::move(a)](Vec2 p) { return a(p) - amount; };
}

Sdf outline(Sdf a, float thickness) {
  return [=, a = std::move(a)](Vec2 p) { return std::abs(a(p)) - thickness / 2; };
}

Sdf moved(Sdf a, Vec2 delta) {
  // The shape moves by delta because the sample point moves back by it; rotated and scaled invert
  // the point in the same way.
  return [=, a = std::move(a)](Vec2 p) { return a(p - delta); };
}

Sdf rotated(Sdf a, Vec2 pivot, float angle) {
  return [=, a = std::move(a)](Vec2 p) { return a(pivot + rotate(p - pivot, -angle)); };
}

Sdf scaled(Sdf a, Vec2 pivot, float factor) {
  // The distance is multiplied back, so outlines added afterwards keep their thickness at any
  // factor.
  return [=, a = std::move(a)](Vec2 p) { return a(pivot + (p - pivot) / factor) * factor; };
}

Sdf mirrored(Sdf a, float axis) {
  return [=, a = std::move(a)](Vec2 p) { return std::min(a(p), a(Vec2{2 * axis - p.x, p.y})); };
}

Sdf lens(Vec2 a, Vec2 b, float width) {
  // The overlap of two circles through both tips.
  float half = length(b - a) / 2, w = width / 2;
  // Radius of a circle through both tips that bulges w beyond the line between them: half = 110
  // and w = 66 give about 124.7.
  float r = (half * half + w * w) / (2 * w);
  Vec2 mid = lerp(a, b, 0.5f);
  Vec2 dir = (b - a) / (2 * half);
  Vec2 normal{-dir.y, dir.x};
  return intersect(circle(mid + normal * (r - w), r), circle(mid - normal * (r - w), r));
}

Sdf heart(Vec2 center, float width) {
  // The classic heart curve, 32 units across, sampled into a polygon.
  std::vector<Vec2> pts;
  float s = width / 32;
  for (int i = 0; i < 96; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / 96;
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve has y pointing up, so it is negated; the 2 units roughly centre its height.
    pts.push_back(center + Vec2{x, -y - 2} * s);
  }
  return polygon(pts);
}

std::vector<Vec2> bezier(Vec2 a, Vec2 control, Vec2 b, int segments) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments);
    // Gives segments + 1 points; segments must be at least 1.
    pts.push_back(lerp(lerp(a, control, t), lerp(control, b, t), t));
  }
  return pts;
}

std::vector<Vec2> star(Vec2 center, int points, float outer, float inner, float startAngle) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and inner corners alternate at half the tip spacing: 4 tips make 8 points, 45 degrees
    // apart.
    float angle = startAngle + kPi * static_cast<float>(i) / static_cast<float>(points);
    pts.push_back(center + polar(i % 2 == 0 ? outer : inner, angle));
  }
  return pts;
}
