#include "fight/DefeatChoices.h"

#include "core/Loader.h"
#include "fight/AiPatternsModel.h"
#include "fight/FightLinks.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void DefeatChoices::Describe(TypeBuilder<DefeatChoices>& t) {
    t.Field("subtitle", &DefeatChoices::subtitle)
        .Field("choices", &DefeatChoices::choices)
        .Operation("Retry", &DefeatChoices::Retry)
        .Operation("BackToMap", &DefeatChoices::BackToMap);
}

void DefeatChoices::OnEnable() {
    const bool campaign = FightLinks::InCampaign();
    if (SceneNode* c = choices.Get()) c->SetActive(campaign);
    AiPatternsModel* ennemy = FightLinks::NextEnnemy();
    if (Text* t = subtitle.Get(); t && campaign && ennemy && !ennemy->displayName.empty())
        t->text = "Defeated by " + ennemy->displayName;
}

// The save file still holds the map with this point in its fight: the map comes back only after
// a fight that ends on MAP or CONTINUE.
void DefeatChoices::Retry() {
    if (_leaving || !FightLinks::InCampaign()) return;
    _leaving = true;
    Loader::LoadScene(Loader::Scene::FightScene);
}

void DefeatChoices::BackToMap() {
    if (_leaving) return;
    _leaving = true;
    FightLinks::LoadMapScene();
}

}  // namespace dm
