#pragma once
// Immediate drawing for the GUI pass: behaviours call these from OnGui every frame; the renderer
// draws them over everything, in call order, before presenting the frame.
#include <vector>

#include "platform/base/Math.h"

namespace dm {

class Texture;

struct GuiDraw {
    Vec4 rect;  // x, y, width, height in screen pixels, origin at the top left (GUI convention)
    const Texture* texture;
    Rgba tint;
};

class Gui {
public:
    static void DrawTexture(const Vec4& rect, const Texture* texture, const Rgba& tint = {1, 1, 1, 1});
    // What this frame's GUI pass asked for.
    static const std::vector<GuiDraw>& Draws();

private:
    friend class Engine;
    // Frame phase: emptied before each GUI pass.
    static void BeginPass();
};

}  // namespace dm
