#pragma once
// The fight's calls into the game manager of the map and the tutorial's stage manager. Every
// call does nothing while the class it reaches is not part of the game (or has no live
// instance), so a fight started on its own never depends on them.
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

    // The campaign's figures: a fight's end, a turn the player ended, a card played.
    static void CountFightEnd(bool won);
    static void CountTurnEnded();
    static void CountCardPlayed();

    // Starts the fight tutorial.
    static void PlayTuto();
};

}  // namespace dm
