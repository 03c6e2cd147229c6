#pragma once
// The player: the life, mana and hand size it brings to the fight, and the mana the rules leave
// it, which it shows in the run's trace.
#include "fight/CharStatsManager.h"

namespace dm {

class MainCharStatsManager final : public CharStatsManager {
public:
    // Every fight starts with this mana, the default of baseMana, whatever the scene says.
    static constexpr int kStartingMana = 3;

    int baseMana = kStartingMana;
    int baseNbCardDraw = 0;

    MainCharStatsManager();

    int CurrentMana() const { return CurrentFight::State().mana; }
    int BaseMana() const { return CurrentFight::State().baseMana; }
    // The mana in the run's trace: what a change left (see TraceLife).
    void TraceMana(int mana) const;
    void TraceMana() const { TraceMana(CurrentMana()); }

    void OnCreate() override;
    static void Describe(TypeBuilder<MainCharStatsManager>& t);

protected:
    FightSide Side() const override { return FightSide::Player; }
};

}  // namespace dm
