/*
 * Listens to the point on its own node and opens at most one panel for a state change. The flags
 * are shared by all instances, so a panel shown at one point is not shown again at another.
 */
#include "map/PanelTuto2and3.h"

#include "map/GameManager.h"
#include "map/PointStateMachine.h"
#include "platform/scene/SceneNode.h"

namespace dm {

void PanelTuto2and3::Describe(TypeBuilder<PanelTuto2and3>& t) {
    t.Field("tutoPanel2", &PanelTuto2and3::tutoPanel2).Field("tutoPanel3", &PanelTuto2and3::tutoPanel3);
}

void PanelTuto2and3::OnStart() {
    if (auto* point = GetComponent<PointStateMachine>())
        point->OnStateChange.Add(Callback<PointStateMachine*>(this, &PanelTuto2and3::LaunchTutoOnDiscover));
}

void PanelTuto2and3::LaunchTutoOnDiscover(PointStateMachine* point) {
    Handle<SceneNode>* panel = nullptr;
    bool* shown = nullptr;
    if (point->IsDiscover()) {
        panel = &tutoPanel2;
        shown = &firstTuto2;
    } else if (point->IsCaptured()) {
        panel = &tutoPanel3;
        shown = &firstTuto3;
    }
    // Leaving before the flag is set matters: a point with no panel assigned does not use up the
    // first showing for the others.
    if (!panel || !*panel || *shown) return;
    *shown = true;
    if (GameManager* manager = GameManager::Instance()) manager->SetIsClickable(false);
    (*panel)->SetActive(true);
}

}  // namespace dm
