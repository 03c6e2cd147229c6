/*
 * Copies the live map into a record and writes it back once the map is loaded again. The
 * constructor reads the current states; Load sets first states, which take effect when a
 * territory's OnStart enters them, so Load has to run before that. Territories are matched by node
 * name, points by their position in Points().
 */
#include "map/SaveFile.h"

#include <set>

#include "map/CameraController.h"
#include "map/GameManager.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"

namespace dm {

SaveFile::TerritorySave::TerritorySave(TerritoryStateMachine& territory) {
    using T = TerritoryStateMachine::StartState;
    using P = PointStateMachine::StartState;
    // A territory in neither of the two tested states, including one with no state yet, is
    // recorded as noDiscover.
    _stateTerritory = territory.IsNoSelected() ? T::noSelected : territory.IsSelected() ? T::selected : T::noDiscover;
    // Each point adds exactly one entry, because Load pairs entries and points by index.
    for (PointStateMachine* point : territory.Points()) {
        if (point->IsNoDiscover()) _statePoints.push_back(P::noDiscover);
        else if (point->IsDiscover()) _statePoints.push_back(P::discover);
        else if (point->IsCaptured()) _statePoints.push_back(P::captured);
        else if (point->IsFight()) _statePoints.push_back(P::fight);
        else _statePoints.push_back(P::noDiscover);  // a point without a state yet
    }
}

SaveFile::SaveFile() {
    // Without a camera both values stay empty, and Load then leaves the camera where it is.
    if (CameraController* cam = CameraController::Instance()) {
        _camDestinationPosition = cam->DestinationPosition();
        _camDestinationRotation = cam->DestinationRotation();
    }
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    for (TerritoryStateMachine* territory : manager->Territories()) {
        const std::string& name = territory->Node()->Name();
        if (_territoriesSave.contains(name)) {
            Log::Warning("Two territories are named \"" + name + "\": only the first is saved");
            continue;
        }
        _territoriesSave.emplace(name, TerritorySave(*territory));
    }
}

void SaveFile::Load() {
    if (CameraController* cam = CameraController::Instance()) {
        if (_camDestinationPosition) cam->Node()->SetPosition(*_camDestinationPosition);
        if (_camDestinationRotation) cam->Node()->SetRotation(*_camDestinationRotation);
    }
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    std::vector<TerritoryStateMachine*> territories = manager->Territories();
    // Two records against three territories stop the load here: the camera has been placed, but no
    // first state has changed.
    if (_territoriesSave.size() != territories.size()) {
        Log::Error("error load saveFile");
        return;
    }
    using P = PointStateMachine::StartState;
    bool mismatch = false;
    std::set<std::string> restored;
    for (TerritoryStateMachine* territory : territories) {
        const std::string& name = territory->Node()->Name();
        auto entry = _territoriesSave.find(name);
        // Each record is used once. A second territory with the same name is skipped and keeps the
        // first state it had.
        if (entry == _territoriesSave.end() || !restored.insert(name).second) {
            mismatch = mismatch || entry != _territoriesSave.end();
            continue;
        }
        const TerritorySave& save = entry->second;
        const int state = static_cast<int>(save.StateTerritory());
        // 0 to 2 are the values of StartState; any other number leaves the territory's first state
        // alone.
        if (state >= 0 && state <= 2) territory->SetFirstState(save.StateTerritory());
        std::vector<PointStateMachine*> points = territory->Points();
        if (points.size() != save.StatePoints().size()) mismatch = true;
        // Bounded by both lists: three saved entries for four points restore the first three, and
        // the fourth keeps its own first state.
        for (std::size_t i = 0; i < save.StatePoints().size() && i < points.size(); ++i) {
            P value = save.StatePoints()[i];
            // The point left in fight takes the result: captured after a win, otherwise discovered
            // so that it can be clicked again. Fight itself is not written back, since entering
            // PS_Fight loads the fight scene.
            if (value == P::fight) value = _isFightWin ? P::captured : P::discover;
            points[i]->SetFirstState(value);
        }
    }
    if (mismatch) Log::Warning("The save file does not match the map: only what matches was restored");
}

}  // namespace dm
