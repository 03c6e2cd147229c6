#pragma once
// What the automatic players see, looked at again only when it may have changed. What a person
// sees changes only when a frame runs, code outside the frames changes the world or the widgets
// are laid out anew: a skipped frame moves only the clocks. Two looks at the same moment see the
// same.
#include <cstdint>
#include <vector>

#include "platform/ui/ShownButtons.h"

namespace dm {

struct ShownMoment {
    long framesRun = -1, worldVersion = -1;
    std::uint64_t stampClock = 0, layoutGeneration = 0;
    bool operator==(const ShownMoment&) const = default;
    static ShownMoment Now();
};

// ShownButtons(), made again only at a new moment. Its button pointers stay valid within a moment:
// destroying anything touches the world, which makes a new moment.
const std::vector<ShownButton>& RememberedShownButtons();

}  // namespace dm
