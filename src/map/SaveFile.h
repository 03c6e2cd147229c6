#pragma once
// The campaign carried across a fight: taken when the fight starts (camera destination, the
// state of every territory and point, by territory name and point order), told whether the
// fight was won, and written back as first states when the map has been loaded again.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "map/PointStateMachine.h"
#include "map/TerritoryStateMachine.h"
#include "platform/base/Math.h"

namespace dm {

class SaveFile {
public:
    struct TerritorySave {
        TerritoryStateMachine::StartState _stateTerritory = TerritoryStateMachine::StartState::noDiscover;
        std::vector<PointStateMachine::StartState> _statePoints;

        TerritorySave() = default;
        explicit TerritorySave(TerritoryStateMachine& territory);
        TerritoryStateMachine::StartState StateTerritory() const { return _stateTerritory; }
        void SetStateTerritory(TerritoryStateMachine::StartState s) { _stateTerritory = s; }
        const std::vector<PointStateMachine::StartState>& StatePoints() const { return _statePoints; }
        void SetStatePoints(std::vector<PointStateMachine::StartState> p) { _statePoints = std::move(p); }
    };

    // Records the map as it is now.
    SaveFile();
    // Writes the record into the loaded map's first states.
    void Load();

    const std::optional<Vec3>& CamDestinationPosition() const { return _camDestinationPosition; }
    const std::optional<Quat>& CamDestinationRotation() const { return _camDestinationRotation; }
    bool IsFightWin() const { return _isFightWin; }
    void SetIsFightWin(bool won) { _isFightWin = won; }

    std::map<std::string, TerritorySave> _territoriesSave;

private:
    std::optional<Vec3> _camDestinationPosition;
    std::optional<Quat> _camDestinationRotation;
    bool _isFightWin = false;
};

}  // namespace dm
