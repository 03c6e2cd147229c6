#include "fight/MainCharStatsManager.h"

namespace dm {

MainCharStatsManager::MainCharStatsManager() {
    CurrentHp = defaultHp;
    _currentMana = baseMana;
}

void MainCharStatsManager::Describe(TypeBuilder<MainCharStatsManager>& t) {
    t.Field("baseMana", &MainCharStatsManager::baseMana).Field("baseNbCardDraw", &MainCharStatsManager::baseNbCardDraw);
}

void MainCharStatsManager::OnManaLoss(int quantity) { _currentMana -= quantity; }
void MainCharStatsManager::OnManaGain(int quantity) { _currentMana += quantity; }
void MainCharStatsManager::OnEndTurn() { _currentMana = baseMana; }
void MainCharStatsManager::ResetStatsOnEndTurn() { _currentMana = baseMana; }

void MainCharStatsManager::ResetStatOnEndFight() {
    CurrentHp = defaultHp;
    _currentMana = baseMana;
}

}  // namespace dm
