#include "fight/FightLinks.h"

namespace dm {

// The game manager and the stage manager are not in the game yet; each body below becomes the
// call through that class's Instance() once it is.
bool FightLinks::HasGameManager() { return false; }

AiPatternsModel* FightLinks::NextEnnemy() { return nullptr; }

void FightLinks::SetFightWinInSaveFile() {}

void FightLinks::LoadMapSceneAfter(float) {}

void FightLinks::PlayTuto() {}

}  // namespace dm
