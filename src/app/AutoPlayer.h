#pragma once
// The automatic player of --autoplay: the map's player on the campaign map, the fight's player
// in a fight. A run started in a fight ends two seconds after the fight does; one started on the
// map ends two seconds after it is back on the map from its first fight.
#include <vector>

#include "fight/FightAutoPlayer.h"
#include "map/MapAutoPlayer.h"

namespace dm {

class AutoPlayer {
public:
    std::vector<ScriptedInput> Inputs(long frame);
    // Whether the run has played what it was started for.
    bool Done();

private:
    FightAutoPlayer fight_;
    MapAutoPlayer map_;
    bool startedOnMap_ = false;
    bool foughtFromMap_ = false;
    long framesAfter_ = 0;
};

}  // namespace dm
