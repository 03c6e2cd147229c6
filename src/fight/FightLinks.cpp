#include "fight/FightLinks.h"

#include "map/GameManager.h"

namespace dm {

bool FightLinks::HasGameManager() { return GameManager::HasInstance(); }

AiPatternsModel* FightLinks::NextEnnemy() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->NextEnnemy() : nullptr;
}

void FightLinks::SetFightWinInSaveFile() {
    if (GameManager* manager = GameManager::Instance()) manager->SetFightWinInSaveFile();
}

// The delay runs on the manager's own node, which survives the change of scene.
void FightLinks::LoadMapSceneAfter(float seconds) {
    if (GameManager* manager = GameManager::Instance()) manager->Invoke("LoadMapScene", seconds);
}

// The stage manager is not in the game yet; this becomes the call through its Instance().
void FightLinks::PlayTuto() {}

}  // namespace dm
