#pragma once
// What the campaign under way has taken, kept in memory for the run: the map and the fight count
// into Current() as things happen, the victory screen shows it, and a new campaign starts from
// Reset().
namespace dm {

struct CampaignStats {
    int fightsWon = 0;
    int fightsLost = 0;
    int turns = 0;  // turns the player ended, over every fight
    int cardsPlayed = 0;

    bool operator==(const CampaignStats&) const = default;

    static CampaignStats& Current();
    static void Reset();
};

}  // namespace dm
