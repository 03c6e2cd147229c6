#include "map/MapAutoPlayer.h"

#include "map/DeckViewer.h"
#include "map/FightCard.h"
#include "map/GameManager.h"
#include "menu/SettingsPanel.h"
#include "map/PointStateMachine.h"
#include "map/PointStates.h"
#include "map/TerritoryStateMachine.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "core/ShownMoment.h"

namespace dm {
namespace {
// The centre of the topmost button of the map's own panels; the settings, the deck and a point's
// fight card are not panels to get past.
std::optional<Vec2> PanelButton() {
    for (const ShownButton& shown : RememberedShownButtons()) {
        SceneNode* node = shown.button->Node();
        if (!node->GetComponentInParent<SettingsPanel>() && !node->GetComponentInParent<DeckViewer>() &&
            !node->GetComponentInParent<FightCard>())
            return shown.centre;
    }
    return std::nullopt;
}

// Where a person would tap a map object: a part of its collider that shows on the screen, not
// hidden behind another; the middle when it shows, or else the first such place on a grid over it.
std::optional<Vec2> ScreenPointOf(SceneNode* node) {
    Camera* cam = Camera::Main();
    auto* collider = node ? node->GetComponent<BoxCollider>() : nullptr;
    if (!cam || !collider) return std::nullopt;
    constexpr int kSteps = 4;
    for (int i = 0; i <= kSteps * kSteps; ++i) {
        // i == 0 is the middle; then the grid across the box at its middle height.
        Vec3 local = collider->Center();
        if (i > 0) {
            const int gx = (i - 1) % kSteps, gz = (i - 1) / kSteps;
            local.x += collider->Size().x * ((gx + 0.5f) / kSteps - 0.5f);
            local.z += collider->Size().z * ((gz + 0.5f) / kSteps - 0.5f);
        }
        Vec3 s = cam->WorldToScreenPoint(node->TransformPoint(local));
        if (s.z <= 0 || s.x < 8 || s.y < 8 || s.x > Screen::Width() - 8 || s.y > Screen::Height() - 8) continue;
        auto hit = Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}));
        if (hit && hit->node == node) return Vec2(s.x, s.y);
    }
    return std::nullopt;
}

bool HasPointToCapture(TerritoryStateMachine& territory) {
    for (PointStateMachine* p : territory.Points())
        if (!p->IsCaptured()) return true;
    return false;
}
}  // namespace

std::vector<ScriptedInput> MapAutoPlayer::Inputs(long frame) {
    std::vector<ScriptedInput> out;
    while (!pending_.empty() && pending_.front().frame <= frame) {
        out.push_back(pending_.front());
        pending_.pop_front();
    }
    if (!pending_.empty() || frame < idleUntil_ || !GameManager::HasInstance()) return out;
    // Having found nothing to do, it finds nothing again while the moment lasts.
    const ShownMoment now = ShownMoment::Now();
    if (now == idleAt_) return out;
    const auto nothingToDo = [&] {
        idleAt_ = now;
        return out;
    };
    GameManager* manager = GameManager::Instance();
    std::vector<TerritoryStateMachine*> territories = manager->Territories();
    if (!territories.empty() && territories.front()->GetInstanceID() != mapSeen_) {
        mapSeen_ = territories.front()->GetInstanceID();
        idleUntil_ = frame + 90;  // a person looks at the map while it fades in
        return out;
    }
    if (auto button = PanelButton()) {
        Tap(*button, frame, 30);
        return out;
    }
    if (!manager->IsClickable() || territories.empty()) return nothingToDo();
    for (TerritoryStateMachine* t : territories)
        for (PointStateMachine* p : t->Points())
            if (p->IsDiscover() && p->m_discover && p->m_discover->FightStarting()) return nothingToDo();

    for (TerritoryStateMachine* t : territories) {
        if (!t->IsSelected()) continue;
        for (PointStateMachine* p : t->Points())
            if (p->IsDiscover())
                if (auto at = ScreenPointOf(p->Node())) {
                    Tap(*at, frame, 60);
                    return out;
                }
    }
    for (TerritoryStateMachine* t : territories)
        if (t->IsNoSelected() && HasPointToCapture(*t))
            if (auto at = ScreenPointOf(t->Node())) {
                Tap(*at, frame, 150);  // while the camera flies there
                return out;
            }
    return nothingToDo();
}

void MapAutoPlayer::Tap(Vec2 at, long frame, long pause) {
    for (auto& input : ScriptedTap(at, frame)) pending_.push_back(input);
    idleUntil_ = frame + pause;
}

}  // namespace dm
