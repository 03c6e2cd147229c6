/*
 * Gives the enemy its life and its moves. The moves are copied twice from the definition in one
 * loop, as AiPattern objects kept here and as CorePattern entries in the shared fight state, so
 * the same index means the same move in both lists. MoveOf depends on that pairing to turn what
 * the rules resolved back into the authored move.
 */
#include "fight/EnnemyCharStatsManager.h"
#include "fight/FightLimits.h"

#include "fight/FightKinds.h"
#include "fight/FightLinks.h"
#include "fight/SharedRandom.h"
#include "platform/base/Log.h"

namespace dm {

void EnnemyCharStatsManager::Describe(TypeBuilder<EnnemyCharStatsManager>& t) {
    t.Field("patternsModel", &EnnemyCharStatsManager::patternsModel)
        .Field("startingHp", &EnnemyCharStatsManager::startingHp, 1, kMaxLife);
}

void EnnemyCharStatsManager::OnCreate() {
    // These authored values stand only when InitPatterns finds no next enemy; a definition seats
    // the life again.
    Seat({startingHp, MaxHp, defaultHp});
    InitPatterns();
    TryDisplayTuto();
}

void EnnemyCharStatsManager::InitPatterns() {
    if (FightLinks::HasGameManager())
        if (AiPatternsModel* next = FightLinks::NextEnnemy()) {
            TakeDefinition(*next);
            return;
        }
    CopyPatterns();
}

void EnnemyCharStatsManager::TakeDefinition(AiPatternsModel& model) {
    patternsModel = &model;
    Log::Info("Ennemi successfully loaded from " + model.Name());
    MaxHp = model.AiLifeMax();
    // The enemy opens at defaultHp here, not startingHp, and MaxHp must already hold the
    // definition's maximum.
    Seat({defaultHp, MaxHp, defaultHp});
    CopyPatterns();
}

// The rules play the same list, move for move.
void EnnemyCharStatsManager::CopyPatterns() {
    // Both lists are emptied before the null test, so an enemy without a definition keeps no
    // earlier moves.
    _patternListInstance.clear();
    std::vector<CorePattern>& moves = CurrentFight::State().patterns;
    moves.clear();
    if (!patternsModel) return;
    for (const AiPattern& p : patternsModel->Patterns()) {
        _patternListInstance.emplace_back(p.PatternType(), p.EffectValue(), p.SpritePattern(), p.EffectName(),
                                          p.EffectDescription());
        moves.push_back({&FightKinds::Of(p.PatternType()), p.EffectValue()});
    }
}

void EnnemyCharStatsManager::TryDisplayTuto() {
    if (patternsModel && patternsModel->tuto) FightLinks::PlayTuto();
}

const AiPattern* EnnemyCharStatsManager::GetPattern(int nbTour) const {
    SharedRandom random;
    return MoveOf(FightRules::Pattern(CurrentFight::State(), nbTour, random));
}

const AiPattern* EnnemyCharStatsManager::MoveOf(const CorePattern* resolved) const {
    // A list with nothing but Random entries would draw for ever.
    if (!resolved) {
        Log::Error("RAJOUTE DES PATTERNS DANS TON ENNEMI BORDEL");
        return nullptr;
    }
    const std::vector<CorePattern>& moves = CurrentFight::State().patterns;
    // The pointer must come from this same vector: its distance from the start is the index, so
    // the third entry gives 2.
    const auto index = static_cast<std::size_t>(resolved - moves.data());
    return index < _patternListInstance.size() ? &_patternListInstance[index] : nullptr;
}

}  // namespace dm
