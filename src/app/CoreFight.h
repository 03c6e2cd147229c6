#pragma once
// Fights played on the fight's rules alone (no scene, no frame), by the automatic player's
// choices on the rules' state: what --balance counts. The fight's numbers (the player's life,
// mana and hand size, the deck, the enemy's life) are read once from the shipped fight scene;
// each fight then has a random generator of its own and, after the first, allocates nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "app/HeadlessFight.h"
#include "fight/FightCore.h"

namespace dm {

class AiPatternsModel;

class CoreFight {
public:
    // Enemy turns a fight may last: about the ten minutes of play a fight through the scene gets.
    static constexpr int kMaxTurns = 160;

    struct Result {
        bool finished = false;  // won or lost within kMaxTurns
        bool won = false;
        int turns = 0;  // the turn it ended in (the first is 1)
        int lifeLeft = 0;
        int enemyLifeLeft = 0;
        std::vector<int> played;  // times each card was played, by card id
    };

    // Reads the fight scene's numbers and deck; false, saying why, when they cannot be read.
    bool Load(std::string& error);
    // One fight against `enemy` (null: the scene's own) with a generator seeded by `seed`.
    void Play(std::uint32_t seed, const AiPatternsModel* enemy, Result& result);
    // The outcome the report counts, with the cards by name.
    FightOutcome Outcome(const Result& result) const;

    const FightState& State() const { return state_; }

private:
    void Against(const AiPatternsModel* enemy);

    std::vector<CoreCard> cards_;
    std::vector<std::string> cardNames_;
    Life player_, sceneEnemy_;
    int mana_ = 3, baseMana_ = 3, handSize_ = 5;
    int enemyDefaultHp_ = 50;
    std::vector<CorePattern> sceneEnemyPatterns_;
    // The enemy of the last fight, ready for the next.
    const AiPatternsModel* enemy_ = nullptr;
    bool enemyReady_ = false;
    Life enemyLife_;
    std::vector<CorePattern> patterns_;
    FightState state_;
};

}  // namespace dm
