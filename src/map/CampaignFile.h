#pragma once
// The stored campaign of the run: campaign.json of the data folder, read at start, and the copy
// in memory the menu offers to continue (kept in memory alone when the run has no data folder).
// A file that cannot be used is set aside with a line naming it and the field; a new campaign
// starts.
#include <cstddef>
#include <optional>

#include "map/StoredCampaign.h"

namespace dm {

class SceneLoadOperation;

class CampaignFile {
public:
    static constexpr const char* kFile = "campaign.json";
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 20;

    static void Load();
    // What the menu offers to continue; none before a campaign has been stored.
    static const std::optional<StoredCampaign>& Stored() { return stored_; }
    static void Store(const StoredCampaign& campaign);
    // A new campaign: nothing to continue, though the file stays until the new one is stored.
    static void Forget() { stored_.reset(); }
    // The next map to load starts from the stored campaign.
    static void ContinueOnNextMap();
    static void Reset();

private:
    static void ResumeOnLoad(SceneLoadOperation& loaded);
    static inline std::optional<StoredCampaign> stored_;
};

}  // namespace dm
