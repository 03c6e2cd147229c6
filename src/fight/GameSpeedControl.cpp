#include "fight/GameSpeedControl.h"

#include "platform/base/NumberText.h"
#include "platform/base/Time.h"

namespace dm {

void GameSpeedControl::Describe(TypeBuilder<GameSpeedControl>& t) {
    t.Field("speeds", &GameSpeedControl::speeds).Field("label", &GameSpeedControl::label).Operation("NextSpeed", &GameSpeedControl::NextSpeed);
}

float GameSpeedControl::Speed() const { return speeds.empty() ? 1.0f : speeds[chosen % speeds.size()]; }

void GameSpeedControl::OnStart() { Apply(); }

void GameSpeedControl::NextSpeed() {
    if (!speeds.empty()) chosen = (chosen + 1) % speeds.size();
    Apply();
}

void GameSpeedControl::Apply() {
    float speed = Speed();
    Time::SetTimeScale(speed);
    if (Text* l = label.Get()) l->text = ShortestText(speed) + "\u00d7";
}

void GameSpeedControl::OnDestroy() { Time::SetTimeScale(1.0f); }

}  // namespace dm
