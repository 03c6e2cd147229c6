#pragma once
// Base of both combatants: the life it brings to the fight (authored), and its side of the
// fight's state (CurrentFight), which the rules change and it shows in the run's trace.
#include "fight/CurrentFight.h"
#include "fight/FightKinds.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class CharStatsManager : public NodeBehaviour {
public:
    // What it enters the fight with: its maximum, the life the end of a fight gives back, and
    // its life (authored as "CurrentHp").
    int MaxHp = 100;
    int defaultHp = 50;
    int authoredHp = 0;

    // Its life in the fight being played.
    const Life& Health() const;
    int CurrentHp() const { return Health().hp; }
    // CurrentHp / its maximum (1 = full). Without a positive maximum there is nothing to divide
    // by: a living combatant reads full, a dead one empty.
    float GetLifePourcentage() const { return LifeFraction(CurrentHp(), Health().maxHp); }
    static float LifeFraction(int hp, int maxHp);
    // Records a life of its own in the run's trace, so two runs can be compared: after each
    // change, the life that change left (which the end of a fight may have reset since).
    void TraceLife(int hp) const;
    void TraceLife() const { TraceLife(CurrentHp()); }

    static void Describe(TypeBuilder<CharStatsManager>& t);

protected:
    virtual FightSide Side() const = 0;
    // Takes its place in the fight with this life.
    void Seat(Life life) const;
};

}  // namespace dm
