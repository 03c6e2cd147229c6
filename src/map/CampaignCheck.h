#pragma once
// Whether the loaded campaign map can be won, for --validate: a campaign that cannot would run
// without end and without a word. Each problem names the territory.
#include <string>
#include <vector>

namespace dm {

// Problems of the map in the loaded scenes: no territory beside a map manager;
// two territories with one name (the save file tells them apart by name); a territory without
// points; a territory that no chain of _nextTerritories reaches from those open at the start;
// no last territory (one that opens nothing, whose win ends the campaign).
std::vector<std::string> CampaignProblems();

}  // namespace dm
