/*
 * Keeps one campaign in memory and mirrors it to a file. Load fills stored_ from the file, Store
 * replaces both, and ContinueOnNextMap registers a handler that runs once and hands stored_ to the
 * GameManager.
 */
#include "map/CampaignFile.h"

#include "core/Loader.h"
#include "map/GameManager.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

namespace dm {

void CampaignFile::Load() {
    stored_.reset();
    nlohmann::json json;
    std::string error;
    const DataFolder::Read read = DataFolder::ReadJson(kFile, kMaxBytes, json, error);
    // No file is the normal case of a first run, so nothing is logged.
    if (read == DataFolder::Read::missing) return;
    if (read == DataFolder::Read::read)
        if (auto campaign = StoredCampaign::FromJson(json, error)) {
            stored_ = std::move(campaign);
            return;
        }
    std::string asideError;
    auto aside = DataFolder::SetAside(kFile, asideError);
    Log::Error((*DataFolder::Get() / kFile).string() + ": " + error + "; a new campaign starts" +
               (aside ? " and the file is kept as " + aside->filename().string() : " (the file " + asideError + ")"));
}

void CampaignFile::Store(const StoredCampaign& campaign) {
    // Memory comes first, so the campaign can still be continued in this run when there is no
    // folder or the write fails.
    stored_ = campaign;
    if (!DataFolder::Get()) return;
    std::string error;
    if (!DataFolder::Write(kFile, campaign.ToJson().dump(1) + "\n", error))
        Log::Error(error + ": the campaign is kept only until the game ends");
}

void CampaignFile::ContinueOnNextMap() {
    // Removing first keeps a single registration when this is called twice.
    Loader::OnSceneLoaded().Remove(Callback<SceneLoadOperation&>(&CampaignFile::ResumeOnLoad));
    Loader::OnSceneLoaded().Add(Callback<SceneLoadOperation&>(&CampaignFile::ResumeOnLoad));
}

// Runs once the map's nodes are made, before their first frame, so the territories and points
// start in the stored states.
void CampaignFile::ResumeOnLoad(SceneLoadOperation&) {
    // Unregistered before the tests, so the next load uses the request up even when it is not the
    // map; a later map then starts normally.
    Loader::OnSceneLoaded().Remove(Callback<SceneLoadOperation&>(&CampaignFile::ResumeOnLoad));
    if (Loader::LastLoadedScene() != Loader::Scene::MapScene || !stored_ || !GameManager::HasInstance()) return;
    GameManager::Instance()->Resume(*stored_);
}

void CampaignFile::Reset() { stored_.reset(); }

}  // namespace dm
