#pragma once
// The enemy: life, its definition and the turn that selects its next action.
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
    const AiPattern* PatternChosen() const { return GetPattern(_currentPatternIndex); }
    void SelectNextPattern() { ++_currentPatternIndex; }
    int CurrentPatternIndex() const { return _currentPatternIndex; }
    const std::vector<AiPattern>& PatternList() const { return _patternListInstance; }

    // Fights this enemy, as a fight started from the map does (the balance report calls it
    // after the scene is built, before its first frame).
    void TakeDefinition(AiPatternsModel& model);

    void OnCreate() override;
    static void Describe(TypeBuilder<EnnemyCharStatsManager>& t);

protected:
    void ResetStatOnEndFight() override;

private:
    void InitPatterns();
    void CopyPatterns();
    void TryDisplayTuto();

    int _currentPatternIndex = 0;
    std::vector<AiPattern> _patternListInstance;
};

}  // namespace dm
