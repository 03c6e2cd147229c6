#pragma once
// The player: life, and the mana spent on cards and redraws.
#include "fight/CharStatsManager.h"

namespace dm {

class MainCharStatsManager final : public CharStatsManager {
public:
    int baseMana = 3;
    int baseNbCardDraw = 0;

    // Not authored: every fight starts with the default of baseMana, whatever the scene says.
    MainCharStatsManager();

    int CurrentMana() const { return _currentMana; }
    int BaseNbCardDraw() const { return baseNbCardDraw; }

    void OnManaLoss(int quantity);
    void OnManaGain(int quantity);
    void OnEndTurn();
    void ResetStatsOnEndTurn();

    static void Describe(TypeBuilder<MainCharStatsManager>& t);

protected:
    void ResetStatOnEndFight() override;

private:
    void SetMana(int mana);

    int _currentMana = 3;
};

}  // namespace dm
