/*
 * Finds a button by its label for tests that tap as a player would.
 */
#include "EngineFixture.h"

#include "platform/ui/ShownButtons.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {

std::optional<Vec2> ShownButtonLabelled(const std::string& label) {
    // Buttons created or moved since the last frame need this.
    WidgetLayout::Update();
    for (const ShownButton& b : ShownButtons())
        if (b.label == label) return b.centre;
    return std::nullopt;
}

}  // namespace dm::test
