#pragma once
// A fight's rules on plain data: the piles as card ids, both lives, the mana, the enemy's pattern
// index and the turn's phase, and the rules as functions over them (draw, play, redraw, end of
// turn, the enemy's move, the end of the fight). It knows no node, routine, time or sound; the
// random source is passed in. The fight scene animates the same rules over its card nodes (the
// kinds' table and the pile rules below are shared), and the balance report plays this alone.
#include <cstdint>
#include <span>
#include <vector>

#include "fight/FightKinds.h"

namespace dm {

// A uniform draw in [0, count); count > 0.
class FightRandom {
public:
    virtual ~FightRandom() = default;
    virtual int Below(int count) = 0;
    // Once before each resolution of a Random pattern (the scene reseeds its generator there).
    virtual void BeforePatternDraw() {}
};

using CardId = std::uint16_t;

// What a card of the fight is played by.
struct CoreCard {
    const KindMeaning* kind = nullptr;
    int manaCost = 0;
    int effectValue = 0;
    bool operator==(const CoreCard&) const = default;
};

struct CorePattern {
    const KindMeaning* kind = nullptr;
    int effectValue = 0;
    bool operator==(const CorePattern&) const = default;
};

struct Life {
    int hp = 50;
    int maxHp = 100;
    int defaultHp = 50;  // what the end of the fight gives the player back
    bool operator==(const Life&) const = default;
};

enum class FightPhase { PlayerTurn, EnemyTurn, Won, Lost };

enum class PlayVerdict { Played, NoMana, NotNow };

// A redraw needs this much mana and costs one.
constexpr int kRedrawManaNeeded = 2;

struct FightState {
    std::vector<CoreCard> cards;  // by card id
    std::vector<CorePattern> patterns;
    std::vector<CardId> deck, discard, hand;  // every card is in exactly one of them
    std::vector<CardId> spent;                // the cards of the hand already played this turn
    Life player, enemy;
    int mana = 3;
    int baseMana = 3;
    int handSize = 5;
    int patternIndex = 0;  // enemy turns completed
    FightPhase phase = FightPhase::PlayerTurn;

    bool Over() const { return phase == FightPhase::Won || phase == FightPhase::Lost; }
    bool operator==(const FightState&) const = default;
};

// The rules. A fight begins with Start, then BeginDraw and one DrawOne per card counted.
namespace FightRules {

// A new fight: every card in the draw pile in id order. The state's lists keep their room, so a
// fight after the first allocates nothing.
void Start(FightState& s, std::span<const CoreCard> cards, std::span<const CorePattern> patterns, Life player,
           Life enemy, int mana, int baseMana, int handSize);

// The cards a draw phase brings (0 or less: none); refills the draw pile first when it is short.
int BeginDraw(FightState& s);
// One card of the draw pile, at random, into the hand; -1 when the pile is empty.
int DrawOne(FightState& s, FightRandom& random);

// The discard pile, in its order, then what was left of the draw pile; the discard pile empties.
template <class Pile>
void Refill(Pile& deck, Pile& discard) {
    deck.insert(deck.begin(), discard.begin(), discard.end());
    discard.clear();
}
// Takes the card at a random index of `from` to the end of `to`; the index, or -1 when empty.
template <class Pile>
int TakeAtRandom(Pile& from, Pile& to, FightRandom& random) {
    if (from.empty()) return -1;
    const int index = random.Below(static_cast<int>(from.size()));
    to.push_back(from[static_cast<std::size_t>(index)]);
    from.erase(from.begin() + index);
    return index;
}

bool CanPlay(const FightState& s, CardId card);
// A card of the hand released above the line: its cost spent and its kind applied when the mana
// suffices in the player's turn.
PlayVerdict Play(FightState& s, CardId card);
// The hand to the discard pile.
void Discard(FightState& s);
// The redraw: false, changing nothing, below kRedrawManaNeeded mana; else one mana spent and the
// hand discarded (a BeginDraw follows).
bool Redraw(FightState& s);

// The pattern of `list` for enemy turn `turn` (the list walked in order, cyclically), an entry
// whose kind draws another drawn again at random until it lands on one that does not; null when
// the list has nothing else. `onDraw` hears each draw's index and what it landed on.
template <class Pattern, class KindOf, class OnDraw>
const Pattern* ResolvePattern(const std::vector<Pattern>& list, int turn, FightRandom& random, KindOf&& kindOf,
                              OnDraw&& onDraw);
const CorePattern* Pattern(const FightState& s, int turn, FightRandom& random);

// The player ends the turn: the hand discarded, the mana back to its base, the enemy's pattern
// applied (it may end the fight). The pattern played, or null.
const CorePattern* EndTurn(FightState& s, FightRandom& random);
// 1.5 s later: the next pattern, and the player's turn again, unless the fight is over.
void EndEnemyTurn(FightState& s);

// Life after a loss (no lower bound) or a gain (never above the maximum; a life above it comes
// down to it), saturating at an int's ends so no quantity overflows it.
int LifeAfterLoss(int hp, int quantity);
int LifeAfterGain(int hp, int maxHp, int quantity);

// Applies a kind's value to the life it changes; after a loss, the side at 0 or below loses and
// the player gets their default life and base mana back. False when it changes nobody's life.
bool Apply(FightState& s, const KindMeaning& kind, int value);

// What the automatic player plays now: the affordable card of the hand its kind rates highest
// (the first of equals), or -1 to end the turn.
int Choose(const FightState& s);

}  // namespace FightRules

template <class Pattern, class KindOf, class OnDraw>
const Pattern* FightRules::ResolvePattern(const std::vector<Pattern>& list, int turn, FightRandom& random,
                                          KindOf&& kindOf, OnDraw&& onDraw) {
    bool playable = false;
    for (const Pattern& p : list) playable = playable || !kindOf(p).drawsAnother;
    if (!playable) return nullptr;
    const int count = static_cast<int>(list.size());
    const Pattern* taken = &list[static_cast<std::size_t>(turn % count)];
    if (kindOf(*taken).drawsAnother) random.BeforePatternDraw();
    while (kindOf(*taken).drawsAnother) {
        const int index = random.Below(count);
        taken = &list[static_cast<std::size_t>(index)];
        onDraw(index, *taken);
    }
    return taken;
}

}  // namespace dm
