/*
 * Draws the line between a point and its territory's hub, and takes a discovered point into its
 * fight. Entering a link state builds the line and leaving it destroys the line, both through one
 * map keyed by the point's instance id. A click opens the fight card or, failing that, starts a
 * routine that sends the camera off, waits and changes the point to its fight state. Entering that
 * state passes on the enemy and loads the scene.
 */
#include "map/PointStates.h"

#include "audio/AudioManager.h"
#include "fx/FadeCamera.h"
#include "map/CameraController.h"
#include "map/FightCard.h"
#include "map/GameManager.h"
#include "map/Hub.h"
#include "map/PointStateMachine.h"
#include "map/TerritoryStateMachine.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/World.h"

namespace dm {

void PointLinkState::Describe(TypeBuilder<PointLinkState>& t) {
    t.Field("_pointLinkMaterial", &PointLinkState::_pointLinkMaterial)
        .Field("_linkSize", &PointLinkState::_linkSize, 0.0f, 10.0f);
}

void PS_Discover::Describe(TypeBuilder<PS_Discover>& t) {
    t.Field("_timeTravilling", &PS_Discover::_timeTravilling, 0.0f, 60.0f);
}

LineRenderer* PointLinkState::LinkOf(const PointStateMachine* point) const {
    auto it = _pointLinks.find(point->GetInstanceID());
    return it == _pointLinks.end() ? nullptr : it->second.Get();
}

void PointLinkState::CreateLinkToHub(PointStateMachine* owner) {
    TerritoryStateMachine* territory = owner->Territory();
    if (!territory) return;
    const ObjectId id = owner->GetInstanceID();
    // Entering the state twice keeps the first line. Overwriting the entry would leave the old
    // node in the scene with nothing left to destroy it.
    if (_pointLinks.contains(id)) return;
    Hub* hub = territory->MyHub();
    SceneNode* up = owner->DummyUpPoint();
    if (!hub || !up) return;
    SceneNode* node = World::Get().CreateNode("link " + Name() + " to " + owner->Node()->Name());
    auto* line = node->AddComponent<LineRenderer>();
    line->positions = {hub->Node()->Position(), up->Position()};
    line->startWidth = line->endWidth = _linkSize;
    line->castShadows = false;
    if (_pointLinkMaterial) line->material = _pointLinkMaterial;
    _pointLinks[id] = Handle<LineRenderer>(line);
}

void PointLinkState::DestroyLink(PointStateMachine* owner) {
    auto it = _pointLinks.find(owner->GetInstanceID());
    if (it == _pointLinks.end()) return;
    // The handle may already be empty if the node went first. The entry is erased either way, so
    // the point can get a new line later.
    if (LineRenderer* line = it->second.Get()) World::Destroy(line->Node());
    _pointLinks.erase(it);
}

void PS_Discover::MouseClick(PointStateMachine* owner) {
    // The routine handle belongs to the state, not to a point, so one journey blocks clicks on
    // every point that shares this state.
    if (FightStarting()) return;
    if (auto* card = World::Get().FindObjectOfType<FightCard>(); card && card->Show(owner)) return;
    StartFight(owner);
}

void PS_Discover::StartFight(PointStateMachine* owner) {
    if (FightStarting()) return;
    _beginFight = owner->StartRoutine(BeginFight(owner));
}

TimedRoutine PS_Discover::BeginFight(PointStateMachine* owner) {
    CameraController* cam = CameraController::Instance();
    std::optional<Vec3> destination;
    if (cam) {
        if (auto* fade = cam->GetComponent<FadeCamera>()) {
            fade->SetFadeIn(false);
            fade->RedoFade();
        }
        // Kept before it is overwritten, so that the wait can end by putting it back.
        destination = cam->DestinationPosition();
        if (SceneNode* up = owner->DummyUpPoint()) cam->SetDestinationPosition(up->Position());
        cam->SetSpeed(0.5f);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEvent("fight", AudioLayers::gameSound);
    co_await Seconds{_timeTravilling};
    // Looked up afresh, because the camera may have gone during the wait.
    if (CameraController* still = CameraController::HasInstance() ? CameraController::Instance() : nullptr)
        still->SetDestinationPosition(destination);
    // Dropped before the state change, so FightStarting() already reads false in whatever that
    // change calls.
    _beginFight = RoutineHandle();
    owner->ChangeState(owner->m_fight);
}

void PS_Fight::StateStart(PointStateMachine* owner) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->SetNextEnnemy(owner->EnnemyPattern());
    manager->LoadFightScene();
}

}  // namespace dm
