#pragma once
// The campaign's one long-lived manager, made by the first map scene and kept across every
// change of scene: it sends the pointer to the map's territories and points, draws the lines
// between territories, keeps the save file and the next enemy, rebuilds the map from the save
// file when the map has loaded again, counts the campaign's figures, and changes scenes through
// the loader. It also keeps the campaign between runs (CampaignFile): stored when the map has
// been built, when a territory is won, when a fight starts, and on the way to the menu, the
// victory screen or the end of the game. The manager lives as long as the campaign is played:
// the menu, reached with no fight to come back to, ends it, and the next map makes a new manager,
// with a new campaign from the map's authored first states or the stored one resumed (Resume).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "map/SaveFile.h"
#include "map/StoredCampaign.h"
#include "platform/assets/SceneManager.h"

namespace dm {

class AiPatternsModel;
class Camera;
class GameStateMachine;
class LineRenderer;
class Material;
class TerritoryStateMachine;

class GameManager : public Singleton<GameManager> {
public:
    using TerritoryPair = std::pair<ObjectId, ObjectId>;

    Handle<SceneNode> tuto1;
    Material* _pointLinkMaterial = nullptr;
    float _sizeLinkTerretories = 3.0f;

    const std::map<TerritoryPair, Handle<LineRenderer>>& TerritoriesLink() const { return _territoriesLink; }
    std::vector<TerritoryStateMachine*> Territories() { return GetTerritories(); }
    GameStateMachine* GetGameStateMachine() { return GetStateMachine(); }
    AiPatternsModel* NextEnnemy() const { return _nextEnnemy; }
    void SetNextEnnemy(AiPatternsModel* ennemy) { _nextEnnemy = ennemy; }
    bool IsClickable() const { return _isClickable; }
    void SetIsClickable(bool clickable);
    SaveFile* CurrentSaveFile() const { return _saveFile.get(); }
    // The cards the campaign's victories added to the starting deck: card template paths, in
    // the order they were taken; kept with the campaign's figures, which the stored campaign keeps.
    static const std::vector<std::string>& DeckAdditions();
    static void AddToDeck(const std::string& cardTemplate);

    void AddLinkBetweenTerritories(TerritoryStateMachine* t1, TerritoryStateMachine* t2);
    void RemoveAllLinksOfATerritorry(TerritoryStateMachine* territory);
    void CreateSaveFile();
    void SetFightWinInSaveFile();
    void LoadSaveFile(SceneLoadOperation& loaded);
    void LoadFightScene();
    void LoadMapScene();
    void LoadMenuScene();
    void LoadWinScene();
    // The campaign's figures (CampaignStats), counted by the fights it holds.
    void CountFightEnd(bool won);
    void CountTurnEnded();
    void CountCardPlayed();
    // Starts the map just loaded from a stored campaign, before its first frame: no welcome panel.
    void Resume(const StoredCampaign& campaign);
    // Stores the campaign as it stands (the map, or the fight under way as still to fight).
    void StoreCampaign();
    // Stores it after this frame's steps, once every territory and point has taken its state.
    void StoreCampaignSoon();

    GameManager() { SetProcessing(Processing::kOff); }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    static void Describe(TypeBuilder<GameManager>& t);

private:
    void ClickAction();
    // Processes while a store is due, else on a pointer hit while the map is clickable.
    void FollowWork();
    Camera* GetCamera();
    std::vector<TerritoryStateMachine*> GetTerritories();
    GameStateMachine* GetStateMachine();

    bool _isClickable = false;
    // The loader's last scene is the map, or it has put none in place (a map built where it is).
    bool _mapShown = true;
    AiPatternsModel* _nextEnnemy = nullptr;
    Handle<Camera> _camera;
    Handle<NodeBehaviour> _ObjUnderMouse;
    Handle<GameStateMachine> _gameStateMachine;
    std::optional<std::vector<Handle<TerritoryStateMachine>>> _territories;
    // Keyed by the territories' identifiers, each line under both orders of its pair.
    std::map<TerritoryPair, Handle<LineRenderer>> _territoriesLink;
    std::unique_ptr<SaveFile> _saveFile;
    // The campaign at the start of the fight under way, and the point fought.
    std::optional<StoredCampaign> _campaignAtFight;
    std::pair<std::string, std::string> _fought;
    bool _storeDue = false;
    bool _resumed = false;
    bool _won = false;
};

}  // namespace dm
