/*
 * Decides whether the button shows each time the node is enabled, by whether a game manager
 * exists, and reloads the fight scene on Restart.
 */
#include "fight/PlayAgain.h"

#include "core/Loader.h"
#include "fight/FightLinks.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void PlayAgain::Describe(TypeBuilder<PlayAgain>& t) {
    t.Field("button", &PlayAgain::button).Operation("Restart", &PlayAgain::Restart);
}

void PlayAgain::OnEnable() {
    if (SceneNode* b = button.Get()) b->SetActive(!FightLinks::HasGameManager());
}

void PlayAgain::Restart() { Loader::LoadScene(Loader::Scene::FightScene); }

}  // namespace dm
