/*
 * Gives a combatant access to its own half of the shared fight state, the half being chosen by the
 * derived class through Side(). The component keeps no running life of its own: Seat writes to the
 * place that Health reads.
 */
#include "fight/CharStatsManager.h"
#include "fight/FightLimits.h"

#include "platform/object/LoadContext.h"
#include "platform/scene/SceneNode.h"
#include "platform/base/Trace.h"

namespace dm {

void CharStatsManager::Describe(TypeBuilder<CharStatsManager>& t) {
    // The authored name "CurrentHp" sets authoredHp, not the running life that CurrentHp()
    // returns.
    t.Field("MaxHp", &CharStatsManager::MaxHp, 1, kMaxLife)
        .Field("defaultHp", &CharStatsManager::defaultHp, 1, kMaxLife)
        .Field("CurrentHp", &CharStatsManager::authoredHp, 1, kMaxLife);
}

const Life& CharStatsManager::Health() const {
    const FightState& s = CurrentFight::State();
    return Side() == FightSide::Player ? s.player : s.enemy;
}

void CharStatsManager::Seat(Life life) const {
    FightState& s = CurrentFight::State();
    (Side() == FightSide::Player ? s.player : s.enemy) = life;
}

void CharStatsManager::TraceLife(int hp) const {
    if (Trace::Enabled()) Trace::Write("life", {{"who", Node()->Name()}, {"hp", hp}, {"max", Health().maxHp}});
}

float CharStatsManager::LifeFraction(int hp, int maxHp) {
    if (maxHp <= 0) return hp > 0 ? 1.0f : 0.0f;
    // 30 of 120 gives 0.25; without the casts, integer division would give 0.
    return static_cast<float>(hp) / static_cast<float>(maxHp);
}

}  // namespace dm
