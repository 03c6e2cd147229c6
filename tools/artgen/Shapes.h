#pragma once

#include <functional>
#include <vector>

#include "Vec2.h"

// A shape is a signed distance: negative inside, positive outside, in design units.
using Sdf = std::function<float(Vec2)>;

// Inside at every point: for filling a whole picture.
Sdf everywhere();
Sdf circle(Vec2 center, float radius);
Sdf ellipse(Vec2 center, Vec2 radii);
Sdf box(Vec2 center, Vec2 halfSize, float cornerRadius = 0);
Sdf capsule(Vec2 a, Vec2 b, float radius);
Sdf polygon(std::vector<Vec2> points);
// A thick line through the points, its radius going linearly from r0 to r1 along the way.
Sdf path(std::vector<Vec2> points, float r0, float r1);
Sdf ring(Vec2 center, float radius, float thickness);
// Everything on the side of the line through `point` opposite to `outward`.
Sdf halfPlane(Vec2 point, Vec2 outward);

Sdf unite(std::vector<Sdf> shapes);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf cut);
Sdf smoothUnite(Sdf a, Sdf b, float k);
Sdf grow(Sdf a, float amount);
Sdf outline(Sdf a, float thickness);
Sdf moved(Sdf a, Vec2 delta);
Sdf rotated(Sdf a, Vec2 pivot, float angle);
Sdf scaled(Sdf a, Vec2 pivot, float factor);
// The shape together with its mirror image across the vertical line x = axis.
Sdf mirrored(Sdf a, float axis);

// A lens from one tip to the other, `width` across the middle: a leaf, an eye.
Sdf lens(Vec2 a, Vec2 b, float width);
// A heart `width` across, centred on `center`.
Sdf heart(Vec2 center, float width);

// Points along a quadratic Bezier curve, both ends included.
std::vector<Vec2> bezier(Vec2 a, Vec2 control, Vec2 b, int segments);
// Points of a regular star or polygon: `points` tips, alternating outer and inner radius.
std::vector<Vec2> star(Vec2 center, int points, float outer, float inner, float startAngle);
