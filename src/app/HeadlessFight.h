#pragma once
// One fight of the shipped fight scene, played headless by the automatic player from a clean
// start (every global reset but the loaded assets): what the balance report counts. The same
// seed and enemy give the same outcome, whatever was played before in the process.
#include <cstdint>
#include <map>
#include <string>

namespace dm {

class AiPatternsModel;

class SceneNode;

// The name the report gives a card node: its card's name, else its asset's, else the node's.
std::string CardName(const SceneNode& card);

struct FightOutcome {
    bool finished = false;  // ended on its winning or losing screen within kMaxFrames
    bool won = false;
    int turns = 0;          // the turn it ended in (the first is 1)
    int lifeLeft = 0;       // the player's, at the end
    int enemyLifeLeft = 0;
    long frames = 0;
    std::map<std::string, int> played;  // times each card of the deck was played, by CardName
};

class HeadlessFight {
public:
    // Ten minutes of game time: a fight still going then counts as unfinished.
    static constexpr long kMaxFrames = 10 * 60 * 60;

    // Plays one fight against `enemy` (null: the scene's own). False, with the outcome left
    // unfinished, when the fight scene cannot be loaded. The frames in which nothing would
    // happen are skipped unless `everyFrame` (the fight is the same, only slower).
    static bool Play(std::uint32_t seed, AiPatternsModel* enemy, FightOutcome& outcome, bool everyFrame = false);
};

}  // namespace dm
