/*
 * Keeps the figures in one function-local static, which Reset overwrites in place.
 */
#include "core/CampaignStats.h"

namespace dm {

CampaignStats& CampaignStats::Current() {
    static CampaignStats stats;
    return stats;
}

void CampaignStats::Reset() { Current() = CampaignStats{}; }

}  // namespace dm
