#include "fight/CharStatsManager.h"
#include "fight/FightLimits.h"

#include "fight/FightCore.h"
#include "platform/object/LoadContext.h"
#include "platform/scene/SceneNode.h"
#include "platform/base/Trace.h"

namespace dm {

void CharStatsManager::Describe(TypeBuilder<CharStatsManager>& t) {
    t.Field("MaxHp", &CharStatsManager::MaxHp, 1, kMaxLife)
        .Field("defaultHp", &CharStatsManager::defaultHp, 1, kMaxLife)
        .Field("CurrentHp", &CharStatsManager::CurrentHp, 1, kMaxLife);
}

void CharStatsManager::OnHpLoss(int quantity) {
    CurrentHp = FightRules::LifeAfterLoss(CurrentHp, quantity);
    TraceLife();
}

void CharStatsManager::OnHpGain(int quantity) {
    CurrentHp = FightRules::LifeAfterGain(CurrentHp, MaxHp, quantity);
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
