#pragma once
// Base of both combatants: life, its maximum and the life a reset gives back.
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class CharStatsManager : public NodeBehaviour {
public:
    int MaxHp = 100;
    int defaultHp = 50;
    int CurrentHp = 0;

    void OnHpLoss(int quantity);  // no lower bound: life may fall below 0
    void OnHpGain(int quantity);  // capped at MaxHp
    void OnEndFight();
    // CurrentHp / MaxHp (1 = full). Without a positive maximum there is nothing to divide by: a
    // living combatant reads full, a dead one empty.
    float GetLifePourcentage() const;

    static void Describe(TypeBuilder<CharStatsManager>& t);

protected:
    virtual void ResetStatOnEndFight() = 0;
    // Records the life in the run's trace, so two runs can be compared.
    void TraceLife() const;
};

}  // namespace dm
