#include "fight/EnnemyCharStatsManager.h"
#include "fight/FightLimits.h"

#include <algorithm>

#include "fight/FightKinds.h"
#include "fight/FightLinks.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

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
    const auto& list = _patternListInstance;
    bool playable = std::any_of(list.begin(), list.end(), [](const AiPattern& p) {
        return !FightKinds::Of(p.PatternType()).drawsAnother;
    });
    // A list with nothing but Random entries would draw for ever.
    if (!playable) {
        Log::Error("RAJOUTE DES PATTERNS DANS TON ENNEMI BORDEL");
        return nullptr;
    }
    const int count = static_cast<int>(list.size());
    const AiPattern* taken = &list[static_cast<std::size_t>(nbTour % count)];
    // Seeded once per call: reseeding at every draw repeats the same index within a millisecond.
    auto drawsAnother = [](const AiPattern* p) { return FightKinds::Of(p->PatternType()).drawsAnother; };
    if (drawsAnother(taken)) Random::Seed(Time::WallClockMillisecond());
    while (drawsAnother(taken)) {
        int index = Random::Range(0, count);
        Log::Info("rng pattern index ?" + std::to_string(index));
        taken = &list[static_cast<std::size_t>(index)];
        Log::Info(std::string("random pattern found :  ") + FightKinds::Of(taken->PatternType()).name);
    }
    return taken;
}

void EnnemyCharStatsManager::ResetStatOnEndFight() {
    CurrentHp = defaultHp;
    TraceLife();
}

}  // namespace dm
