/*
 * A territory's new state arrives through one call, which switches ordinary meshes by their
 * renderers and the selection effect, mesh and canvas as whole nodes.
 */
#include "map/Hub.h"

#include "map/TerritoryStateMachine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Canvas.h"

namespace dm {

void Hub::Describe(TypeBuilder<Hub>& t) {
    t.Field("_fxOnSelectHub", &Hub::_fxOnSelectHub)
        .Field("_meshOnSelectHub", &Hub::_meshOnSelectHub)
        .Field("_canvasHub", &Hub::_canvasHub);
}

void Hub::OnNewTerritoryState(TerritoryStateMachine* myTerritory) {
    const bool open = !myTerritory->IsNoDiscover();
    ActivateMeshesHub(open);
    OnSelect(open && myTerritory->IsSelected());
}

void Hub::ActivateMeshesHub(bool active) {
    for (MeshRenderer* mesh : GetMeshesHub())
        if (mesh != _meshOnSelectHub.Get()) mesh->SetEnabled(active);
}

std::vector<MeshRenderer*> Hub::GetMeshesHub() const {
    std::vector<MeshRenderer*> out;
    // The meshes are gathered anew on each call. Renderers on inactive nodes are skipped, so they
    // keep the enabled setting they last had.
    Node()->Visit(
        [&](SceneNode& n) {
            if (!n.ActiveInHierarchy()) return;
            for (auto* mesh : n.GetComponents<MeshRenderer>()) out.push_back(mesh);
        },
        false);
    return out;
}

void Hub::OnSelect(bool selected) {
    if (_fxOnSelectHub) _fxOnSelectHub->SetActive(selected);
    if (_canvasHub) _canvasHub->Node()->SetActive(selected);
    if (_meshOnSelectHub) _meshOnSelectHub->Node()->SetActive(selected);
}

}  // namespace dm
