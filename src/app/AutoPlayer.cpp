#include "app/AutoPlayer.h"

#include "fight/FightManager.h"
#include "map/GameManager.h"
#include "map/TerritoryStateMachine.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
bool OnMap() { return World::Get().FindObjectOfType<TerritoryStateMachine>() != nullptr; }
bool InFight() { return World::Get().FindObjectOfType<FightManager>() != nullptr; }
}  // namespace

std::vector<ScriptedInput> AutoPlayer::Inputs(long frame) {
    if (InFight()) return fight_.Inputs(frame);
    fight_ = FightAutoPlayer();  // each fight starts afresh
    return map_.Inputs(frame);
}

bool AutoPlayer::Done() {
    if (OnMap() && !foughtFromMap_) startedOnMap_ = true;
    if (startedOnMap_ && InFight()) foughtFromMap_ = true;
    const bool finished = startedOnMap_ ? foughtFromMap_ && OnMap() : FightAutoPlayer::FightOver();
    return finished && ++framesAfter_ > 120;
}

}  // namespace dm
