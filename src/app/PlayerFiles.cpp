/*
 * Opens the player's stored files in a fixed order: the folder is set before anything is read, and
 * Forget follows Load, so it drops what was just read.
 */
#include "app/PlayerFiles.h"

#include "map/CampaignFile.h"
#include "map/GameManager.h"
#include "menu/PlayerSettings.h"
#include "platform/base/DataFolder.h"

namespace dm {

void OpenPlayerFiles(std::optional<std::filesystem::path> folder, bool newCampaign) {
    DataFolder::Set(std::move(folder));
    PlayerSettings::Load();
    CampaignFile::Load();
    if (newCampaign) CampaignFile::Forget();
}

void StoreCampaignAtExit() {
    if (GameManager::HasInstance()) GameManager::Instance()->StoreCampaign();
}

}  // namespace dm
