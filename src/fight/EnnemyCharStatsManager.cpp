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
    CurrentHp = startingHp;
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
    CurrentHp = defaultHp;
    MaxHp = model.AiLifeMax();
    CopyPatterns();
}

void EnnemyCharStatsManager::CopyPatterns() {
    _patternListInstance.clear();
    if (!patternsModel) return;
    for (const AiPattern& p : patternsModel->Patterns())
        _patternListInstance.emplace_back(p.PatternType(), p.EffectValue(), p.SpritePattern(), p.EffectName(),
                                          p.EffectDescription());
}

void EnnemyCharStatsManager::TryDisplayTuto() {
    if (patternsModel && patternsModel->tuto) FightLinks::PlayTuto();
}

const AiPattern* EnnemyCharStatsManager::GetPattern(int nbTour) const {
    SharedRandom random;
    const AiPattern* taken = FightRules::ResolvePattern(
        _patternListInstance, nbTour, random,
        [](const AiPattern& p) -> const KindMeaning& { return FightKinds::Of(p.PatternType()); },
        [](int index, const AiPattern& p) {
            Log::Info("rng pattern index ?" + std::to_string(index));
            Log::Info(std::string("random pattern found :  ") + FightKinds::Of(p.PatternType()).name);
        });
    // A list with nothing but Random entries would draw for ever.
    if (!taken) Log::Error("RAJOUTE DES PATTERNS DANS TON ENNEMI BORDEL");
    return taken;
}

void EnnemyCharStatsManager::ResetStatOnEndFight() {
    CurrentHp = defaultHp;
    TraceLife();
}

}  // namespace dm
