#pragma once
// The player's files for a run: the data folder chosen, the settings and the stored campaign read
// at start, and the campaign stored when the game ends.
#include <filesystem>
#include <optional>

namespace dm {

// Reads settings.json and campaign.json of `folder` (none: nothing is kept); with `newCampaign`
// the stored campaign is not offered, and stays on disk until the new one is stored.
void OpenPlayerFiles(std::optional<std::filesystem::path> folder, bool newCampaign);
// The game is ending (or, in a browser, may be ended in the background): the campaign under way
// is stored as it stands.
void StoreCampaignAtExit();

}  // namespace dm
