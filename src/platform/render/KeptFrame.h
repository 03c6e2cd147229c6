#pragma once
// The picture of one drawn frame, kept for the frames after it: a change of scene keeps the last
// picture of the scene it leaves, so the next scene can fade in from it instead of from black.
// Only a backend that draws keeps anything. A picture is the size of the window: one that nobody
// takes by the end of the frame after it was drawn is let go.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace dm {

class KeptFrame {
public:
    // Asks for the picture of the frame being drawn now.
    static void KeepThisFrame() { requested_ = true; }
    // The picture kept from an earlier frame, handed over; null when there is none.
    static std::unique_ptr<Texture> Take();

    // For the renderer: whether this frame's picture is asked for, and the picture itself once
    // drawn: its pixels (rows from the top), or none where the renderer keeps a copy of its own
    // for the texture returned (the GPU's, read back never).
    static bool Requested() { return requested_; }
    static Texture* Store(int width, int height, std::vector<std::uint8_t> rgba = {});
    // Lets go of the picture stored (one the renderer could not copy): the next scene fades in
    // from black.
    static void Drop() { picture_.reset(); }

private:
    friend class Engine;
    // Frame phase, at the end of each frame: lets go of a picture nobody took.
    static void EndFrame();
    static void Reset();

    static inline bool requested_ = false;
    static inline std::unique_ptr<Texture> picture_;
    static inline long storedFrame_ = 0;
};

}  // namespace dm
