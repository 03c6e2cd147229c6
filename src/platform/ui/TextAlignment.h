#pragma once
namespace dm {
// Where text sits in its box (widgets) or around its anchor (3D labels).
enum class TextAlignment {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
}  // namespace dm
