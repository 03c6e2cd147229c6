#pragma once
// The fight's rules drawing from the game's one shared generator, as a played fight does: its
// draws and, before an enemy's Random pattern is resolved, a reseed from the wall clock's
// milliseconds (reseeding at every draw would repeat the same index within a millisecond).
#include "fight/FightCore.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace dm {

class SharedRandom final : public FightRandom {
public:
    int Below(int count) override { return Random::Range(0, count); }
    void BeforePatternDraw() override { Random::Seed(Time::WallClockMillisecond()); }
};

}  // namespace dm
