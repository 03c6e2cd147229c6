/*
 * Steps through the listed speeds on NextSpeed, writes the choice to the engine's time scale, and
 * reads that scale back to keep the label and the index in step.
 */
#include "fight/GameSpeedControl.h"

#include "platform/base/NumberText.h"
#include "platform/base/Time.h"

namespace dm {

void GameSpeedControl::Describe(TypeBuilder<GameSpeedControl>& t) {
    t.Field("speeds", &GameSpeedControl::speeds).Field("label", &GameSpeedControl::label).Operation("NextSpeed", &GameSpeedControl::NextSpeed);
}

float GameSpeedControl::Speed() const { return speeds.empty() ? 1.0f : speeds[chosen % speeds.size()]; }

void GameSpeedControl::OnStart() { ShowSpeed(); }

// Another control may have changed the speed.
void GameSpeedControl::OnLateUpdate() {
    if (shown != Time::TimeScale()) ShowSpeed();
}

void GameSpeedControl::NextSpeed() {
    if (!speeds.empty()) chosen = (chosen + 1) % speeds.size();
    Apply();
}

void GameSpeedControl::Apply() {
    Time::SetTimeScale(Speed());
    ShowSpeed();
}

void GameSpeedControl::ShowSpeed() {
    shown = Time::TimeScale();
    // With speeds 1, 2, 3 and a scale of 2, chosen becomes 1 and the next press gives 3. An
    // unlisted scale leaves chosen as it was.
    for (std::size_t i = 0; i < speeds.size(); ++i)
        if (speeds[i] == shown) chosen = i;
    if (Text* l = label.Get()) l->text = ShortestText(shown) + "\u00d7";
}

}  // namespace dm
