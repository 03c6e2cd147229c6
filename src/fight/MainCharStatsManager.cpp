/*
 * Keeps the player's mana and restores it to baseMana between turns, and life as well when a fight
 * ends.
 */
#include "fight/MainCharStatsManager.h"
#include "fight/FightLimits.h"

#include "platform/base/Trace.h"

namespace dm {

MainCharStatsManager::MainCharStatsManager() {
    CurrentHp = defaultHp;
    _currentMana = baseMana;
}

void MainCharStatsManager::Describe(TypeBuilder<MainCharStatsManager>& t) {
    t.Field("baseMana", &MainCharStatsManager::baseMana, 0, kMaxMana)
        .Field("baseNbCardDraw", &MainCharStatsManager::baseNbCardDraw, 0, kMaxHandSize);
}

void MainCharStatsManager::OnManaLoss(int quantity) { SetMana(_currentMana - quantity); }
void MainCharStatsManager::OnManaGain(int quantity) { SetMana(_currentMana + quantity); }
void MainCharStatsManager::OnEndTurn() { SetMana(baseMana); }
void MainCharStatsManager::ResetStatsOnEndTurn() { SetMana(baseMana); }

void MainCharStatsManager::ResetStatOnEndFight() {
    CurrentHp = defaultHp;
    TraceLife();
    SetMana(baseMana);
}

// After construction, mana changes only through here, so each change can be traced. The value is
// stored as given, with no clamping to 0 or baseMana.
void MainCharStatsManager::SetMana(int mana) {
    _currentMana = mana;
    if (Trace::Enabled()) Trace::Write("mana", {{"mana", _currentMana}});
}

}  // namespace dm
