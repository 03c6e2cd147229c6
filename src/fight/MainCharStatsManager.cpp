#include "fight/MainCharStatsManager.h"
#include "fight/FightLimits.h"

#include "platform/base/Trace.h"

namespace dm {

// Before the authored values: a scene that authors no life brings the default life.
MainCharStatsManager::MainCharStatsManager() { authoredHp = defaultHp; }

void MainCharStatsManager::Describe(TypeBuilder<MainCharStatsManager>& t) {
    t.Field("baseMana", &MainCharStatsManager::baseMana, 0, kMaxMana)
        .Field("baseNbCardDraw", &MainCharStatsManager::baseNbCardDraw, 0, kMaxHandSize);
}

void MainCharStatsManager::OnCreate() {
    Seat({authoredHp, MaxHp, defaultHp});
    FightState& s = CurrentFight::State();
    s.mana = kStartingMana;
    s.baseMana = baseMana;
    s.handSize = baseNbCardDraw;
}

void MainCharStatsManager::TraceMana(int mana) const {
    if (Trace::Enabled()) Trace::Write("mana", {{"mana", mana}});
}

}  // namespace dm
