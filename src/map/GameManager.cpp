/*
 * Carries the campaign across scene loads and turns pointer hits on the map into hover and click
 * calls. LoadFightScene makes _saveFile and the snapshot _campaignAtFight before the map goes;
 * LoadSaveFile runs after scene loads and restores the map from _saveFile when it comes back.
 * StoreCampaign writes the progress at scene changes and whenever _storeDue is set. FollowWork
 * derives the processing mode from _storeDue, _isClickable and _mapShown, so it has to run after a
 * change to one of them.
 */
#include "map/GameManager.h"

#include "core/CampaignStats.h"
#include "core/Loader.h"
#include "fight/AiPatternsModel.h"
#include "map/CampaignFile.h"
#include "map/GameStateMachine.h"
#include "map/Hub.h"
#include "map/TerritoryStateMachine.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/World.h"

namespace dm {

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("tuto1", &GameManager::tuto1)
        .Field("_pointLinkMaterial", &GameManager::_pointLinkMaterial)
        .Field("_sizeLinkTerretories", &GameManager::_sizeLinkTerretories, 0.0f, 10.0f)
        .Operation("SetIsClickable", &GameManager::SetIsClickable)
        .Operation("LoadMapScene", &GameManager::LoadMapScene)
        .Operation("LoadFightScene", &GameManager::LoadFightScene)
        .Operation("LoadMenuScene", &GameManager::LoadMenuScene)
        .Operation("LoadWinScene", &GameManager::LoadWinScene);
}

void GameManager::OnCreate() {
    Singleton<GameManager>::OnCreate();
    // A second manager stops here, so it neither listens for scene loads nor resets the figures of
    // the running campaign.
    if (Instance() != this) return;
    World::Get().DontDestroyOnLoad(Node());
    Loader::OnSceneLoaded().Add(Callback<SceneLoadOperation&>(this, &GameManager::LoadSaveFile));
    CampaignStats::Reset();
    // Only marks the store as due; it is made in OnUpdate.
    StoreCampaignSoon();
}

void GameManager::OnDestroy() { Loader::OnSceneLoaded().Remove(Callback<SceneLoadOperation&>(this, &GameManager::LoadSaveFile)); }

void GameManager::OnStart() {
    // A campaign resumed has been welcomed already.
    if (_resumed) SetIsClickable(true);
    else if (tuto1) tuto1->SetActive(true);
}

void GameManager::OnUpdate() {
    // Clicks come first, so a store that a click asks for is made in the same update.
    ClickAction();
    if (_storeDue) StoreCampaign();
}

// Has to run before OnStart, which reads _resumed to decide whether tuto1 is shown.
void GameManager::Resume(const StoredCampaign& campaign) {
    _territories.reset();
    campaign.ApplyToMap();
    _resumed = true;
    Log::Info("Campaign continued: " + std::to_string(campaign.PointsCaptured()) + " of " +
              std::to_string(campaign.PointCount()) + " points captured");
}

void GameManager::StoreCampaignSoon() {
    _storeDue = true;
    FollowWork();
}

// Picks its source by where the game is: the snapshot while a fight is pending, the live map in
// the map scene, and otherwise it stores nothing. _storeDue is cleared first, so even that last
// case does not keep the update running.
void GameManager::StoreCampaign() {
    _storeDue = false;
    FollowWork();
    StoredCampaign campaign;
    if (_saveFile && _campaignAtFight) {
        campaign = *_campaignAtFight;
        // A fight that has ended counts; one left half-way is still to fight, and uncounted.
        const CampaignStats& now = CampaignStats::Current();
        // With 2 won and 1 lost in the snapshot, a total of 4 now means the fight has ended and
        // its result is entered; a total still at 3 means it was left, and the snapshot is stored
        // as it was.
        if (now.fightsWon + now.fightsLost > campaign.figures.fightsWon + campaign.figures.fightsLost)
            campaign.SetFightResult(_fought, _saveFile->IsFightWin());
    } else if (SceneManager::ActiveSceneName() == Loader::SceneName(Loader::Scene::MapScene)) {
        campaign = StoredCampaign::TakeFromMap();
    } else {
        return;
    }
    campaign.won = _won;
    CampaignFile::Store(campaign);
}

void GameManager::SetIsClickable(bool clickable) {
    _isClickable = clickable;
    FollowWork();
}

// A due store outranks the pointer, since OnUpdate must run for it even when nothing is under the
// pointer. StoreCampaign clears the flag and calls this again, which brings back the slower mode.
void GameManager::FollowWork() {
    // A click or a hover needs the map on the screen and clickable, and a collider under the
    // pointer: without them ClickAction does nothing (no other scene has anything to click).
    if (_storeDue) SetProcessing(Processing::kEveryFrame);
    else SetProcessing(_isClickable && _mapShown ? Processing::kOnPointerHit : Processing::kOff);
}

void GameManager::ClickAction() {
    if (!_isClickable) return;
    Camera* camera = GetCamera();
    if (!camera) return;
    auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit) return;

    NodeBehaviour* hitBehaviour = nullptr;
    IClickable* clickable = nullptr;
    // The first component that is an IClickable takes the hit; others on the same node get no
    // call.
    for (auto& c : hit->node->Components())
        if ((clickable = dynamic_cast<IClickable*>(c.get()))) {
            hitBehaviour = c.get();
            break;
        }
    // Compared by id, with 0 standing for nothing clickable, so the hover calls come when the
    // target changes and not on each update.
    if (_ObjUnderMouse.Id() != (hitBehaviour ? hitBehaviour->GetInstanceID() : 0)) {
        if (auto* previous = dynamic_cast<IClickable*>(_ObjUnderMouse.Get())) previous->MouseHoverEnd();
        if (clickable) clickable->MouseHover();
        _ObjUnderMouse = Handle<NodeBehaviour>(hitBehaviour);
    }
    if (!clickable) return;
    if (Input::GetMouseButtonDown(0)) clickable->MouseClick();
    else if (Input::GetMouseButtonUp(0)) clickable->MouseRelease();
}

Camera* GameManager::GetCamera() {
    // Looked up again when the handle is empty, as after a scene load that took the old camera
    // away.
    if (!_camera) _camera = Handle<Camera>(Camera::Main());
    if (!_camera) Log::Warning("Camera.main not found");
    return _camera.Get();
}

// The search runs once and its result is kept as handles, so a territory destroyed since then is
// left out of the list returned. The cache must be reset when another map loads.
std::vector<TerritoryStateMachine*> GameManager::GetTerritories() {
    if (!_territories) {
        _territories.emplace();
        for (auto* t : World::Get().FindObjectsOfType<TerritoryStateMachine>()) _territories->emplace_back(t);
    }
    std::vector<TerritoryStateMachine*> out;
    for (auto& t : *_territories)
        if (t) out.push_back(t.Get());
    return out;
}

GameStateMachine* GameManager::GetStateMachine() {
    if (!_gameStateMachine) _gameStateMachine = Handle<GameStateMachine>(GetComponent<GameStateMachine>());
    return _gameStateMachine.Get();
}

void GameManager::AddLinkBetweenTerritories(TerritoryStateMachine* t1, TerritoryStateMachine* t2) {
    if (!t1 || !t2 || t1 == t2) return;
    const ObjectId a = t1->GetInstanceID(), b = t2->GetInstanceID();
    // A link is stored under both orders of its two ids, so asking for A and B, then for B and A,
    // draws one line.
    if (_territoriesLink.contains({a, b}) || _territoriesLink.contains({b, a})) return;
    Hub* hub1 = t1->MyHub();
    Hub* hub2 = t2->MyHub();
    if (!hub1 || !hub2) return;  // the territory has said so once already
    SceneNode* node = World::Get().CreateNode("link " + t1->Node()->Name() + " " + t2->Node()->Name());
    auto* line = node->AddComponent<LineRenderer>();
    line->positions = {hub1->Node()->Position(), hub2->Node()->Position()};
    line->startWidth = line->endWidth = _sizeLinkTerretories;
    line->castShadows = false;
    if (_pointLinkMaterial) line->material = _pointLinkMaterial;
    _territoriesLink[{a, b}] = Handle<LineRenderer>(line);
    _territoriesLink[{b, a}] = Handle<LineRenderer>(line);
}

void GameManager::RemoveAllLinksOfATerritorry(TerritoryStateMachine* territory) {
    if (!territory) return;
    const ObjectId id = territory->GetInstanceID();
    for (auto it = _territoriesLink.begin(); it != _territoriesLink.end();) {
        // Both entries of a link name the territory, so one pass removes both. erase returns the
        // next iterator, which keeps the loop valid after a removal.
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        if (LineRenderer* line = it->second.Get()) World::Destroy(line->Node());
        it = _territoriesLink.erase(it);
    }
}

// While _saveFile exists, StoreCampaign can work from the snapshot, and loading the menu does not
// destroy this node.
void GameManager::CreateSaveFile() { _saveFile = std::make_unique<SaveFile>(); }

void GameManager::SetFightWinInSaveFile() {
    if (_saveFile) _saveFile->SetIsFightWin(true);
}

void GameManager::LoadSaveFile(SceneLoadOperation&) {
    // The cached handles belong to the scene before this one, so they are dropped and the search
    // is made again.
    _territories.reset();
    GetTerritories();
    _territoriesLink.clear();
    if (_saveFile && Loader::LastLoadedScene() == Loader::Scene::MapScene) {
        _saveFile->Load();
        // Dropped only after Load has used it. With it and the snapshot gone, StoreCampaign reads
        // the live map again, and the store asked for below records the map after the fight.
        _saveFile.reset();
        _campaignAtFight.reset();
        StoreCampaignSoon();
    }
    // The menu with no fight to come back to: the campaign is stored, and CONTINUE brings it back
    // with a new manager.
    if (!_saveFile && Loader::LastLoadedScene() == Loader::Scene::MenuScene) World::Destroy(Node());
    _mapShown = Loader::LastLoadedScene() == Loader::Scene::MapScene;
    FollowWork();
}

const std::vector<std::string>& GameManager::DeckAdditions() { return CampaignStats::Current().deckAdditions; }

void GameManager::AddToDeck(const std::string& cardTemplate) { CampaignStats::Current().deckAdditions.push_back(cardTemplate); }

void GameManager::CountFightEnd(bool won) { ++(won ? CampaignStats::Current().fightsWon : CampaignStats::Current().fightsLost); }
void GameManager::CountTurnEnded() { ++CampaignStats::Current().turns; }
void GameManager::CountCardPlayed() { ++CampaignStats::Current().cardsPlayed; }

void GameManager::LoadFightScene() {
    CreateSaveFile();
    _fought = {};
    // Taken while the map is still loaded, as the fight scene has no territories to read. It also
    // fills _fought, which StoreCampaign later needs to enter the result.
    _campaignAtFight = StoredCampaign::TakeFromMap(&_fought);
    StoreCampaign();
    Loader::LoadScene(Loader::Scene::FightScene);
}

void GameManager::LoadMapScene() { Loader::LoadScene(Loader::Scene::MapScene); }

void GameManager::LoadMenuScene() {
    // Stored before the load, while the map or the snapshot is still at hand; once the menu has
    // loaded, this node may be destroyed.
    StoreCampaign();
    Loader::LoadScene(Loader::Scene::MenuScene);
}

void GameManager::LoadWinScene() {
    // Set before the store, which copies it into the campaign; the other way round the stored one
    // would not count as won.
    _won = true;
    StoreCampaign();
    Loader::LoadScene(Loader::Scene::WinScene);
}

}  // namespace dm
