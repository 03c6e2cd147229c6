/*
 * Fills in the enemy's portrait and name once, at start. A definition without a portrait leaves
 * the authored sprite in place, and one without a display name shows its Name() instead.
 */
#include "fight/EnnemyDisplay.h"

namespace dm {

void EnnemyDisplay::Describe(TypeBuilder<EnnemyDisplay>& t) {
    t.Field("ennemy", &EnnemyDisplay::ennemy).Field("portrait", &EnnemyDisplay::portrait).Field("nameLabel", &EnnemyDisplay::nameLabel);
}

void EnnemyDisplay::OnStart() {
    EnnemyCharStatsManager* e = ennemy.Get();
    const AiPatternsModel* model = e ? e->patternsModel : nullptr;
    if (!model) return;
    if (Image* p = portrait.Get(); p && model->portrait) p->sprite = model->portrait;
    if (Text* n = nameLabel.Get()) n->text = model->displayName.empty() ? model->Name() : model->displayName;
}

}  // namespace dm
