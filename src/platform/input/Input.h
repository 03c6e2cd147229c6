#pragma once
// The one pointer: mouse and touch feed the same primary pointer. Positions are in pixels of
// the screen, origin at the bottom left. Button 0 is primary, 1 secondary, 2 middle.
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace dm {

struct PointerEvent {
    enum class Action { Move, Down, Up };
    Action action = Action::Move;
    Vec2 position{0, 0};
    int button = 0;
};

class Input {
public:
    static Vec2 PointerPosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Keys pressed this frame, by name ("space", "e", "r", "escape", ...).
    static bool GetKeyDown(const std::string& key);

private:
    // Frame phase and reset hook, run by the engine alone: the backend's events of this frame.
    friend class Engine;
    static void BeginFrame(const std::vector<PointerEvent>& events, const std::vector<std::string>& keys = {});
    static void Reset();
};

// The configured window size in pixels.
class Screen {
public:
    // Inline: layouts and cameras ask them many times a frame.
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height);
    // Window pixels per point, the unit text sizes are read in: 1 on the desktop, the device's
    // pixel ratio in the browser (a point is a CSS pixel there).
    static float PixelsPerPoint() { return pixelsPerPoint_; }
    static void SetPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio > 0 ? ratio : 1.0f; }

private:
    friend class Engine;
    // Back to the default 1280 x 720 (the reset hook); a window sets its own size when it opens.
    static void Reset();
    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
    static inline int width_ = kDefaultWidth, height_ = kDefaultHeight;
    static inline float pixelsPerPoint_ = 1.0f;
};

}  // namespace dm
