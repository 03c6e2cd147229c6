#pragma once
// A campaign as it stands at a moment on the map, as kept in campaign.json between runs: every
// territory's and point's state by node name, the camera's destination, the run-wide tutorial
// flags, the campaign's figures, the cards added to the deck, and whether it was won. Beside
// the in-memory save file the map uses across a fight, not in its place.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CampaignStats.h"
#include "map/PointStateMachine.h"
#include "map/TerritoryStateMachine.h"
#include "platform/base/Math.h"

namespace dm {

struct StoredCampaign {
    struct Territory {
        std::string name;
        TerritoryStateMachine::StartState state = TerritoryStateMachine::StartState::noDiscover;
        std::vector<std::pair<std::string, PointStateMachine::StartState>> points;  // by point node name
        bool operator==(const Territory&) const = default;
    };

    static constexpr int kVersion = 1;

    std::vector<Territory> territories;  // in the map's order
    std::optional<Vec3> cameraPosition;
    std::optional<Quat> cameraRotation;
    bool discoveryPanelShown = false;  // the map tutorial panels, shown once in a campaign's life
    bool capturePanelShown = false;
    CampaignStats figures;  // with the cards added to the deck
    bool won = false;

    bool operator==(const StoredCampaign&) const = default;

    // The map as it stands, with the figures and flags of the run; a point in a fight is kept as
    // still to fight. `fought`, when given, receives the territory and point of that fight.
    static StoredCampaign TakeFromMap(std::pair<std::string, std::string>* fought = nullptr);
    // Sets the loaded map's first states, camera, flags and figures from this campaign, before
    // the map's first frame. What no longer matches the map is left as authored, said in one line.
    void ApplyToMap() const;
    // The point fought has ended: captured when won; the figures as they stand now.
    void SetFightResult(const std::pair<std::string, std::string>& fought, bool won);

    int PointsCaptured() const;
    int PointCount() const;

    nlohmann::json ToJson() const;
    // The campaign of a version-1 file, or nothing with `error` naming the field at fault.
    static std::optional<StoredCampaign> FromJson(const nlohmann::json& json, std::string& error);
};

}  // namespace dm
