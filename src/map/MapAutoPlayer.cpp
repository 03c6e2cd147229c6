#include "map/MapAutoPlayer.h"

#include "map/GameManager.h"
#include "map/PointStateMachine.h"
#include "map/PointStates.h"
#include "map/TerritoryStateMachine.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetLayout.h"

namespace dm {
namespace {
// The centre of the first button shown on a screen canvas, in screen pixels.
std::optional<Vec2> ShownButton() {
    for (auto& canvas : WidgetLayout::Canvases()) {
        if (!canvas.InScreenPixels()) continue;
        for (auto& box : canvas.boxes) {
            auto* button = box.node->GetComponent<Button>();
            if (!button || !button->interactable || !button->IsActiveAndEnabled()) continue;
            Vec3 centre(box.toWorld * Vec4(box.rectMin + box.rectSize * 0.5f, 0, 1));
            return Vec2(centre.x, centre.y);
        }
    }
    return std::nullopt;
}

// Where a person would tap a map object: the middle of its collider, on the screen.
std::optional<Vec2> ScreenPointOf(SceneNode* node) {
    Camera* cam = Camera::Main();
    auto* collider = node ? node->GetComponent<BoxCollider>() : nullptr;
    if (!cam || !collider) return std::nullopt;
    Vec3 s = cam->WorldToScreenPoint(node->TransformPoint(collider->center));
    if (s.z <= 0) return std::nullopt;
    return Vec2(s.x, s.y);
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
    GameManager* manager = GameManager::Instance();
    std::vector<TerritoryStateMachine*> territories = manager->Territories();
    if (!territories.empty() && territories.front()->GetInstanceID() != mapSeen_) {
        mapSeen_ = territories.front()->GetInstanceID();
        idleUntil_ = frame + 90;  // a person looks at the map while it fades in
        return out;
    }
    if (auto button = ShownButton()) {
        Tap(*button, frame, 30);
        return out;
    }
    if (!manager->IsClickable() || territories.empty()) return out;
    for (TerritoryStateMachine* t : territories)
        for (PointStateMachine* p : t->Points())
            if (p->IsDiscover() && p->m_discover && p->m_discover->FightStarting()) return out;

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
    return out;
}

void MapAutoPlayer::Tap(Vec2 at, long frame, long pause) {
    auto pointer = [&](long f, PointerEvent::Action action) {
        ScriptedInput s;
        s.frame = f;
        s.pointer = {action, at, 0};
        pending_.push_back(s);
    };
    pointer(frame, PointerEvent::Action::Move);
    pointer(frame + 1, PointerEvent::Action::Down);
    pointer(frame + 2, PointerEvent::Action::Up);
    idleUntil_ = frame + pause;
}

}  // namespace dm
