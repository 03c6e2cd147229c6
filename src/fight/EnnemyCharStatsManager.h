#pragma once
// The enemy: the life it brings to the fight, its definition, and the move the fight's rules
// resolve for each of its turns.
#include <vector>

#include "fight/AiPattern.h"
#include "fight/AiPatternsModel.h"
#include "fight/CharStatsManager.h"

namespace dm {

class EnnemyCharStatsManager final : public CharStatsManager {
public:
    AiPatternsModel* patternsModel = nullptr;
    int startingHp = 0;

    // The action for enemy turn nbTour, drawing again for Random entries; null when the
    // definition gives nothing to play (no pattern, or only Random ones).
    const AiPattern* GetPattern(int nbTour) const;
    const AiPattern* PatternChosen() const { return GetPattern(CurrentPatternIndex()); }
    // The move a resolution of the rules landed on; null, with the error line, when it had none.
    const AiPattern* MoveOf(const CorePattern* resolved) const;
    int CurrentPatternIndex() const { return CurrentFight::State().patternIndex; }
    const std::vector<AiPattern>& PatternList() const { return _patternListInstance; }

    // Fights this enemy, as a fight started from the map does (the balance report calls it
    // after the scene is built, before its first frame).
    void TakeDefinition(AiPatternsModel& model);

    void OnCreate() override;
    static void Describe(TypeBuilder<EnnemyCharStatsManager>& t);

protected:
    FightSide Side() const override { return FightSide::Enemy; }

private:
    void InitPatterns();
    void CopyPatterns();
    void TryDisplayTuto();

    std::vector<AiPattern> _patternListInstance;
};

}  // namespace dm
