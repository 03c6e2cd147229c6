#pragma once
// The fight's calls into the game manager of the map and the tutorial's stage manager. Every
// call does nothing while the class it reaches is not part of the game (or has no live
// instance), so a fight started on its own never depends on them.
#include <string>
#include <vector>

namespace dm {

class AiPatternsModel;

class FightLinks {
public:
    // Whether the map's game manager is alive.
    static bool HasGameManager();
    // The enemy the map chose for this fight, or null.
    static AiPatternsModel* NextEnnemy();
    // Marks the save file's fight as won.
    static void SetFightWinInSaveFile();
    // Asks the game manager to go back to the map after `seconds` of game time.
    static void LoadMapSceneAfter(float seconds);
    // Asks the game manager to go back to the map now.
    static void LoadMapScene();
    // Whether this fight was started from the campaign's map, which waits for its result: its
    // end screens then ask the player where to go.
    static bool InCampaign();

    // The card templates the campaign added to the starting deck (none outside a campaign),
    // and a new one.
    static std::vector<std::string> DeckAdditions();
    static void AddToDeck(const std::string& cardTemplate);

    // The campaign's figures: a fight's end, a turn the player ended, a card played.
    static void CountFightEnd(bool won);
    static void CountTurnEnded();
    static void CountCardPlayed();

    // Starts the fight tutorial.
    static void PlayTuto();
};

}  // namespace dm
