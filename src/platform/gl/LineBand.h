#pragma once
// The band a line renderer draws: a strip through its points, as wide as the line's width
// (interpolated from start to end along its length), turned to face the camera, coloured from
// start to end, with u running 0 to 1 along the length and v across it.
#include <vector>

#include "platform/base/Math.h"
#include "platform/gl/QuadBatch.h"

namespace dm {

class LineRenderer;

class LineBand {
public:
    // Quads of the band, four corners each (see QuadBatch::Quad), in world space.
    // `viewer`: the camera's position, or for an orthographic camera its forward direction
    // with `orthographic` set.
    static std::vector<BatchVertex> Build(const LineRenderer& line, const Vec3& viewer, bool orthographic,
                                          const Rgba& tint);
};

}  // namespace dm
