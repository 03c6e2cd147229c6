#include "fight/FightLinks.h"

#include "map/GameManager.h"
#include "staging/StageManager.h"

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

void FightLinks::LoadMapScene() {
    if (GameManager* manager = GameManager::Instance()) manager->LoadMapScene();
}

bool FightLinks::InCampaign() { return GameManager::HasInstance() && GameManager::Instance()->CurrentSaveFile(); }

std::vector<std::string> FightLinks::DeckAdditions() {
    return GameManager::HasInstance() ? GameManager::DeckAdditions() : std::vector<std::string>{};
}

void FightLinks::AddToDeck(const std::string& cardTemplate) {
    if (GameManager::HasInstance()) GameManager::AddToDeck(cardTemplate);
}

void FightLinks::CountFightEnd(bool won) {
    if (GameManager::HasInstance()) GameManager::Instance()->CountFightEnd(won);
}
void FightLinks::CountTurnEnded() {
    if (GameManager::HasInstance()) GameManager::Instance()->CountTurnEnded();
}
void FightLinks::CountCardPlayed() {
    if (GameManager::HasInstance()) GameManager::Instance()->CountCardPlayed();
}

// A fight scene without a stage manager has no tutorial to show: the lookup's error names it.
void FightLinks::PlayTuto() {
    if (StageManager* manager = StageManager::Instance()) manager->PlayTuto();
}

}  // namespace dm
