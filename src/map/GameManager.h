#pragma once
// The campaign's one long-lived manager, made by the first map scene and kept across every
// change of scene: it sends the pointer to the map's territories and points, draws the lines
// between territories, keeps the save file and the next enemy, rebuilds the map from the save
// file when the map has loaded again, counts the campaign's figures, and changes scenes through
// the loader. A campaign lives as long as its manager: the menu, reached with no fight to come
// back to, ends it, and the next map makes a new manager and a new campaign from the map's
// authored first states.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "map/SaveFile.h"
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
    void SetIsClickable(bool clickable) { _isClickable = clickable; }
    SaveFile* CurrentSaveFile() const { return _saveFile.get(); }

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

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { ClickAction(); }
    void OnDestroy() override;
    static void Describe(TypeBuilder<GameManager>& t);

private:
    void ClickAction();
    Camera* GetCamera();
    std::vector<TerritoryStateMachine*> GetTerritories();
    GameStateMachine* GetStateMachine();

    bool _isClickable = false;
    AiPatternsModel* _nextEnnemy = nullptr;
    Handle<Camera> _camera;
    Handle<NodeBehaviour> _ObjUnderMouse;
    Handle<GameStateMachine> _gameStateMachine;
    std::optional<std::vector<Handle<TerritoryStateMachine>>> _territories;
    // Keyed by the territories' identifiers, each line under both orders of its pair.
    std::map<TerritoryPair, Handle<LineRenderer>> _territoriesLink;
    std::unique_ptr<SaveFile> _saveFile;
};

}  // namespace dm
