#pragma once
// What the balance report says of each enemy, gathered from its fights' outcomes, as a table
// or as JSON.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/HeadlessFight.h"

namespace dm {

struct EnemyBalance {
    std::string name;  // the definition's file name, without .json
    std::string file;  // relative to the assets folder
    long fights = 0;
    long wins = 0;
    long unfinished = 0;
    long turnsInWins = 0;
    long lifeLeftInWins = 0;
    long cardsPlayed = 0;
    std::map<std::string, long> played;  // by card
    double seconds = 0;                  // wall time of its fights
    int workers = 1;

    void Add(const FightOutcome& outcome);
    double WinRate() const { return fights ? double(wins) / double(fights) : 0; }
    double TurnsToWin() const { return wins ? double(turnsInWins) / double(wins) : 0; }
    double LifeLeft() const { return wins ? double(lifeLeftInWins) / double(wins) : 0; }
    double CardsPerFight() const { return fights ? double(cardsPlayed) / double(fights) : 0; }
    double FightsPerSecond() const { return seconds > 0 ? double(fights) / seconds : 0; }
    // The deck's cards from the most played to the least (ties by name).
    std::vector<std::pair<std::string, long>> CardsByPlays() const;
};

void PrintBalanceTable(std::ostream& out, const std::vector<EnemyBalance>& enemies);
void PrintBalanceJson(std::ostream& out, const std::vector<EnemyBalance>& enemies);

}  // namespace dm
