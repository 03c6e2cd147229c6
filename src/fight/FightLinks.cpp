#include "fight/FightLinks.h"

#include "staging/StageManager.h"

namespace dm {

// The game manager is not in the game yet; each of its bodies below becomes the call through
// GameManager::Instance() once it is.
bool FightLinks::HasGameManager() { return false; }

AiPatternsModel* FightLinks::NextEnnemy() { return nullptr; }

void FightLinks::SetFightWinInSaveFile() {}

void FightLinks::LoadMapSceneAfter(float) {}

// A fight scene without a stage manager has no tutorial to show: the lookup's error names it.
void FightLinks::PlayTuto() {
    if (StageManager* manager = StageManager::Instance()) manager->PlayTuto();
}

}  // namespace dm
