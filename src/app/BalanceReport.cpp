/*
 * Sums up the outcomes of an enemy's fights and prints the sums of several enemies as a text table
 * or as JSON. Add takes one outcome at a time and keeps only totals; averages are worked out from
 * them when a report is printed. Both reports take their card order from CardsByPlays, and both
 * cope with an enemy that has no wins or no cards played.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

namespace dm {

// Turns and life are summed over wins only, since their averages divide by wins; cards count in
// lost fights too. Three fights, two of them won in 5 and 8 turns, give turnsInWins 13 and a
// TurnsToWin of 6.5.
void EnemyBalance::Add(const FightOutcome& o) {
    ++fights;
    if (!o.finished) ++unfinished;
    if (o.won) {
        ++wins;
        turnsInWins += o.turns;
        lifeLeftInWins += o.lifeLeft;
    }
    for (auto& [card, times] : o.played) {
        played[card] += times;
        cardsPlayed += times;
    }
}

std::vector<std::pair<std::string, long>> EnemyBalance::CardsByPlays() const {
    // The map hands its cards over in name order, and the stable sort keeps that order among equal
    // counts: Block 5, Heal 9, Strike 5 become Heal, Block, Strike.
    std::vector<std::pair<std::string, long>> out(played.begin(), played.end());
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second > b.second; });
    return out;
}

namespace {
std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// "Strike 2.4" : a card and its plays a fight.
std::string CardCell(const EnemyBalance& e, const std::pair<std::string, long>& card) {
    return card.first + " " + Fixed(e.fights ? double(card.second) / double(e.fights) : 0, 1);
}
}  // namespace

void PrintBalanceTable(std::ostream& out, const std::vector<EnemyBalance>& enemies) {
    // The rows below fill these columns in the same order, and the left-aligned ones are picked by
    // index (0, 6 and 7), so a new column has to be fitted into all three places.
    const std::vector<std::string> header = {"enemy",     "fights",      "win rate",     "turns to win", "life left",
                                             "cards/fight", "most played", "least played", "fights/s"};
    std::vector<std::vector<std::string>> rows;
    for (auto& e : enemies) {
        auto cards = e.CardsByPlays();
        std::string most = cards.empty() ? "-" : CardCell(e, cards.front());
        std::string least = cards.empty() ? "-" : CardCell(e, cards.back());
        // Without a win there is no average to show: the 0 that TurnsToWin returns would read as a
        // result, so a dash stands there.
        rows.push_back({e.name, std::to_string(e.fights), Fixed(100 * e.WinRate(), 1) + " %",
                        e.wins ? Fixed(e.TurnsToWin(), 1) : "-", e.wins ? Fixed(e.LifeLeft(), 1) : "-",
                        Fixed(e.CardsPerFight(), 1), most, least, Fixed(e.FightsPerSecond(), 0)});
    }
    std::vector<std::size_t> width(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
        width[c] = header[c].size();
        for (auto& r : rows) width[c] = std::max(width[c], r[c].size());
    }
    // Names and cards read from the left, figures from the right.
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // The width is the largest size in the column, header included, so the subtraction
            // cannot go below zero. "52.0 %" under "win rate" gets 2 spaces in front.
            std::string pad(width[c] - cells[c].size(), ' ');
            bool left = c == 0 || c == 6 || c == 7;
            text += (c ? "  " : "") + (left ? cells[c] + pad : pad + cells[c]);
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << "\n";
    };
    line(header);
    for (auto& r : rows) line(r);
    long unfinished = 0;
    for (auto& e : enemies) unfinished += e.unfinished;
    if (unfinished)
        out << unfinished << (unfinished == 1 ? " fight" : " fights")
            << " still going after ten minutes of game time counted as lost.\n";
    out << "Turns to win and life left (the player's) are averages over the fights won; cards are played a fight.\n";
}

void PrintBalanceJson(std::ostream& out, const std::vector<EnemyBalance>& enemies) {
    // Starts as an array so that an empty list prints as [] and not as null. Win rates stay
    // fractions here, 0.52 where the table says 52.0 %, and averages without a win are 0.
    nlohmann::json all = nlohmann::json::array();
    for (auto& e : enemies) {
        nlohmann::json cards = nlohmann::json::array();
        for (auto& [card, times] : e.CardsByPlays())
            cards.push_back({{"card", card}, {"played", times}, {"perFight", e.fights ? double(times) / double(e.fights) : 0}});
        all.push_back({{"enemy", e.name},
                       {"file", e.file},
                       {"fights", e.fights},
                       {"wins", e.wins},
                       {"unfinished", e.unfinished},
                       {"winRate", e.WinRate()},
                       {"turnsToWin", e.TurnsToWin()},
                       {"lifeLeft", e.LifeLeft()},
                       {"cardsPerFight", e.CardsPerFight()},
                       {"cards", cards},
                       {"seconds", e.seconds},
                       {"workers", e.workers},
                       {"fightsPerSecond", e.FightsPerSecond()}});
    }
    out << all.dump(2) << "\n";
}

}  // namespace dm
