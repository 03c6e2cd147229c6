#pragma once
// What the campaign under way has taken, kept in memory for the run: the map and the fight count
// into Current() as things happen, the victory screen shows it, and a new campaign starts from
// Reset(). The stored campaign keeps it between runs.
#include <string>
#include <vector>

namespace dm {

struct CampaignStats {
    int fightsWon = 0;
    int fightsLost = 0;
    int turns = 0;  // turns the player ended, over every fight
    int cardsPlayed = 0;
    // Card templates added to the deck as the campaign went, by file name, in order.
    std::vector<std::string> deckAdditions;

    bool operator==(const CampaignStats&) const = default;

    static CampaignStats& Current();
    static void Reset();
};

}  // namespace dm
