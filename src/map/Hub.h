#pragma once
// Shows a territory's state at its hub: the hub's meshes are hidden while the territory is
// closed, its selection effect, mesh and name canvas are shown while it is selected.
#include <vector>

#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class Canvas;
class MeshRenderer;
class TerritoryStateMachine;

class Hub : public NodeBehaviour {
public:
    Handle<SceneNode> _fxOnSelectHub;
    Handle<MeshRenderer> _meshOnSelectHub;
    Handle<Canvas> _canvasHub;

    void OnNewTerritoryState(TerritoryStateMachine* myTerritory);
    static void Describe(TypeBuilder<Hub>& t);

private:
    void OnSelect(bool selected);
    void ActivateMeshesHub(bool active);
    std::vector<MeshRenderer*> GetMeshesHub() const;
};

}  // namespace dm
