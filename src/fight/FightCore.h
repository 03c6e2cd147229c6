#pragma once
// A fight's rules on plain data: the piles as card ids, both lives, the mana, the enemy's pattern
// index and the turn's phase, and the rules as functions over them (draw, play, redraw, end of
// turn, the enemy's move, the end of the fight). It knows no node, routine, time or sound; the
// random source is passed in. The fight scene holds one such state (CurrentFight) and animates
// what these rules decide; the balance report plays them alone.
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
    // After each draw of that resolution: the index drawn and the kind it landed on.
    virtual void PatternDrawn(int /*index*/, const KindMeaning& /*kind*/) {}
};

using CardId = std::uint16_t;

// What a card of the fight is played by; a card with no kind is never played.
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
    // What the player had when the fight ended, before the end gave them their default life and
    // base mana back.
    struct Ending {
        int hp = 0;
        int mana = 0;
        bool operator==(const Ending&) const = default;
    } ended;

    bool Over() const { return phase == FightPhase::Won || phase == FightPhase::Lost; }
    bool operator==(const FightState&) const = default;
};

// The rules. A fight begins with Start, then BeginDraw and one DrawOne per card counted.
namespace FightRules {

// A new fight: every card in the draw pile in id order. The state's lists keep their room, so a
// fight after the first allocates nothing.
void Start(FightState& s, std::span<const CoreCard> cards, std::span<const CorePattern> patterns, Life player,
           Life enemy, int mana, int baseMana, int handSize);
// Start's parts: the cards dealt (all in the draw pile, in id order), and the turn back to the
// first (the player's turn, the enemy's first pattern).
void Deal(FightState& s, std::span<const CoreCard> cards);
void FirstTurn(FightState& s);

// The cards a draw phase brings (0 or less: none); refills the draw pile first when it is short.
int BeginDraw(FightState& s);
// One card of the draw pile, at random, into the hand; -1 when the pile is empty.
int DrawOne(FightState& s, FightRandom& random);

// Whether the mana pays for the card.
bool Affords(const FightState& s, CardId card);
bool CanPlay(const FightState& s, CardId card);
// A card of the hand released above the line: its cost spent and its kind applied when the mana
// suffices in the player's turn.
PlayVerdict Play(FightState& s, CardId card);
// The hand to the discard pile.
void Discard(FightState& s);
// A card leaves the fight: it is in no pile any more.
void Remove(FightState& s, CardId card);
// The redraw: false, changing nothing, below kRedrawManaNeeded mana; else one mana spent and the
// hand discarded (a BeginDraw follows).
bool Redraw(FightState& s);

// The enemy's pattern for enemy turn `turn` (the list walked in order, cyclically), an entry
// whose kind draws another drawn again at random until it lands on one that does not; null when
// the list has nothing else.
const CorePattern* Pattern(const FightState& s, int turn, FightRandom& random);

// The player ends the turn: the enemy's turn (unless the fight is over), the hand discarded, the
// mana back to its base.
void EndTurn(FightState& s);
// Then the enemy's move: its pattern for this turn applied (it may end the fight). The pattern
// played, or null when its list has none to play.
const CorePattern* EnemyMove(FightState& s, FightRandom& random);
// 1.5 s later: the next pattern, and the player's turn again, unless the fight is over.
void EndEnemyTurn(FightState& s);

// Life after a loss (no lower bound) or a gain (never above the maximum; a life above it comes
// down to it), saturating at an int's ends so no quantity overflows it.
int LifeAfterLoss(int hp, int quantity);
int LifeAfterGain(int hp, int maxHp, int quantity);

// Applies a kind's value to the life it changes; after a loss, the side at 0 or below loses and
// the player gets their default life and base mana back. False when it changes nobody's life.
bool Apply(FightState& s, const KindMeaning& kind, int value);

// How much the automatic player wants to play this card now, by its kind's rating; 0 for a card
// to keep or one that cannot be played.
int Worth(const FightState& s, CardId card);
// What the automatic player plays now: the card of the hand worth most (the first of equals),
// or -1 to end the turn.
int Choose(const FightState& s);

}  // namespace FightRules

}  // namespace dm
