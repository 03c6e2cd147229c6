/*
 * Stamps a moment with four counters and keeps the list of shown buttons until that stamp differs.
 */
#include "core/ShownMoment.h"

#include "platform/Engine.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/WidgetLayout.h"

namespace dm {

ShownMoment ShownMoment::Now() {
    // Skipped frames are taken out: going from 100 frames with 30 skipped to 105 with 35 still
    // gives 70, the same moment.
    return {Time::FrameCount() - Engine::Get().SkippedFrames(), World::Get().Version(), SceneNode::StampClock(),
            WidgetLayout::Generation()};
}

const std::vector<ShownButton>& RememberedShownButtons() {
    static ShownMoment seen;
    static std::vector<ShownButton> shown;
    if (const ShownMoment now = ShownMoment::Now(); !(now == seen)) {
        shown = ShownButtons();
        seen = now;
    }
    return shown;
}

}  // namespace dm
