#include "fight/CharStatsManager.h"

#include <algorithm>

#include "platform/object/LoadContext.h"
#include "platform/scene/SceneNode.h"
#include "platform/base/Trace.h"

namespace dm {

void CharStatsManager::Describe(TypeBuilder<CharStatsManager>& t) {
    t.Field("MaxHp", &CharStatsManager::MaxHp)
        .Field("defaultHp", &CharStatsManager::defaultHp)
        .Field("CurrentHp", &CharStatsManager::CurrentHp);
}

void CharStatsManager::CheckAuthored(LoadContext& ctx) const {
    if (MaxHp > 0) return;
    auto s = ctx.In("MaxHp");
    ctx.Error("must be above 0 (it is " + std::to_string(MaxHp) + ")");
}

void CharStatsManager::OnHpLoss(int quantity) {
    CurrentHp -= quantity;
    TraceLife();
}

void CharStatsManager::OnHpGain(int quantity) {
    CurrentHp = std::min(MaxHp, CurrentHp + quantity);
    TraceLife();
}

void CharStatsManager::TraceLife() const {
    if (Trace::Enabled()) Trace::Write("life", {{"who", Node()->Name()}, {"hp", CurrentHp}, {"max", MaxHp}});
}

void CharStatsManager::OnEndFight() { ResetStatOnEndFight(); }

float CharStatsManager::GetLifePourcentage() const {
    if (MaxHp <= 0) return CurrentHp > 0 ? 1.0f : 0.0f;
    return static_cast<float>(CurrentHp) / static_cast<float>(MaxHp);
}

}  // namespace dm
