#pragma once
// The fight's rules drawing from the game's one shared generator, as a played fight does: its
// draws and, before an enemy's Random pattern is resolved, a reseed from the wall clock's
// milliseconds (reseeding at every draw would repeat the same index within a millisecond). Each
// draw of a Random pattern is logged.
#include <string>

#include "fight/FightCore.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace dm {

class SharedRandom final : public FightRandom {
public:
    int Below(int count) override { return Random::Range(0, count); }
    void BeforePatternDraw() override { Random::Seed(Time::WallClockMillisecond()); }
    void PatternDrawn(int index, const KindMeaning& kind) override {
        Log::Info("rng pattern index ?" + std::to_string(index));
        Log::Info("random pattern found :  " + kind.name);
    }
};

}  // namespace dm
