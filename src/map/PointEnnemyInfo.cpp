/*
 * Fills a label and a portrait from the enemy of the point it belongs to, then recolours both
 * whenever that point changes state. The authored colours are kept from the start, so the grey can
 * be undone.
 */
#include "map/PointEnnemyInfo.h"

#include "fight/AiPatternsModel.h"
#include "map/PointStateMachine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel3D.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void PointEnnemyInfo::Describe(TypeBuilder<PointEnnemyInfo>& t) {
    t.Field("nameLabel", &PointEnnemyInfo::nameLabel).Field("portrait", &PointEnnemyInfo::portrait);
}

void PointEnnemyInfo::OnStart() {
    auto* point = Node()->GetComponentInParent<PointStateMachine>(true);
    AiPatternsModel* ennemy = point ? point->EnnemyPattern() : nullptr;
    // Without a point or an enemy, the authored text and picture stay and no state changes are
    // followed.
    if (!ennemy) return;
    // An enemy with no display name is shown under its object name.
    if (nameLabel) nameLabel->text = ennemy->displayName.empty() ? ennemy->Name() : ennemy->displayName;
    if (portrait && ennemy->portrait) portrait->GetMaterial()->texture = ennemy->portrait;
    // Both colours must be read before the first ShowState: for a point that starts captured, a
    // later read would store the grey as the normal colour.
    if (nameLabel) nameColor_ = nameLabel->color;
    if (portrait) portraitColor_ = portrait->GetMaterial()->GetColor("_Color");
    // The point has entered its first state already: it sits higher in the tree.
    ShowState(point);
    point->OnStateChange.Add(Callback<PointStateMachine*>(this, &PointEnnemyInfo::ShowState));
}

void PointEnnemyInfo::ShowState(PointStateMachine* point) {
    const bool beaten = point->IsCaptured();
    if (nameLabel) nameLabel->color = beaten ? kBeaten : nameColor_;
    if (portrait) portrait->GetMaterial()->SetColor("_Color", beaten ? kBeaten : portraitColor_);
}

}  // namespace dm
