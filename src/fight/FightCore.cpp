/*
 * Plays a fight as functions over a state the caller owns. A player's turn goes through BeginDraw,
 * DrawOne, Play or Redraw, and EndTurn; EnemyMove and EndEnemyTurn then lead back to the player.
 * Cards and enemy moves both change life through Apply, which is also where a fight ends. Once the
 * phase is Won or Lost, the turn functions leave it as it is, and only FirstTurn sets it back.
 */
#include "fight/FightCore.h"

#include <algorithm>
#include <limits>

namespace dm {
namespace {

bool Holds(const std::vector<CardId>& pile, CardId card) {
    return std::find(pile.begin(), pile.end(), card) != pile.end();
}

// Callers add and subtract in 64 bits and narrow here, so a sum past an int's range stops at its
// end instead of overflowing.
int Saturated(long long life) {
    return static_cast<int>(
        std::clamp<long long>(life, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void EndFight(FightState& s, bool won) {
    s.phase = won ? FightPhase::Won : FightPhase::Lost;
    // The ending must be recorded before the two resets below, or it would hold the default life
    // and base mana.
    s.ended = {s.player.hp, s.mana};
    s.player.hp = s.player.defaultHp;
    s.mana = s.baseMana;
}

}  // namespace

void FightRules::Start(FightState& s, std::span<const CoreCard> cards, std::span<const CorePattern> patterns,
                       Life player, Life enemy, int mana, int baseMana, int handSize) {
    Deal(s, cards);
    s.patterns.assign(patterns.begin(), patterns.end());
    s.player = player;
    s.enemy = enemy;
    s.mana = mana;
    s.baseMana = baseMana;
    s.handSize = handSize;
    FirstTurn(s);
}

void FightRules::Deal(FightState& s, std::span<const CoreCard> cards) {
    s.cards.assign(cards.begin(), cards.end());
    // Each pile may come to hold every card: room for that now, not when a fight first needs it.
    for (auto* pile : {&s.deck, &s.discard, &s.hand, &s.spent}) {
        pile->clear();
        pile->reserve(cards.size());
    }
    // A card's id is its index in s.cards, which is how every rule finds its cost and kind.
    for (std::size_t id = 0; id < cards.size(); ++id) s.deck.push_back(static_cast<CardId>(id));
}

void FightRules::FirstTurn(FightState& s) {
    s.patternIndex = 0;
    s.phase = FightPhase::PlayerTurn;
    s.ended = {};
}

int FightRules::BeginDraw(FightState& s) {
    // With a hand size of 5, an empty hand, 3 cards to draw and 7 discarded, the count is 5 and
    // the refill makes a draw pile of 10. A hand already over its size gives a negative count and
    // no refill.
    const int count = s.handSize - static_cast<int>(s.hand.size());
    // The refill: the discard pile, in its order, then what was left of the draw pile.
    if (static_cast<int>(s.deck.size()) < count) {
        s.deck.insert(s.deck.begin(), s.discard.begin(), s.discard.end());
        s.discard.clear();
    }
    return count;
}

int FightRules::DrawOne(FightState& s, FightRandom& random) {
    if (s.deck.empty()) return -1;
    const auto at = s.deck.begin() + random.Below(static_cast<int>(s.deck.size()));
    const CardId card = *at;
    s.deck.erase(at);
    s.hand.push_back(card);
    return card;
}

namespace {
PlayVerdict Verdict(const FightState& s, CardId card) {
    // The range test comes before the card is read. A played card is still in the hand, so only
    // the spent list stops it from being played twice.
    if (s.phase != FightPhase::PlayerTurn || card >= s.cards.size() || !s.cards[card].kind || !Holds(s.hand, card) ||
        Holds(s.spent, card))
        return PlayVerdict::NotNow;
    return FightRules::Affords(s, card) ? PlayVerdict::Played : PlayVerdict::NoMana;
}
}  // namespace

bool FightRules::Affords(const FightState& s, CardId card) {
    return card < s.cards.size() && s.mana - s.cards[card].manaCost >= 0;
}

bool FightRules::CanPlay(const FightState& s, CardId card) { return Verdict(s, card) == PlayVerdict::Played; }

PlayVerdict FightRules::Play(FightState& s, CardId card) {
    if (const PlayVerdict v = Verdict(s, card); v != PlayVerdict::Played) return v;
    const CoreCard& c = s.cards[card];
    // The card is marked and paid for before its effect, because Apply may end the fight. With 3
    // mana, a base of 3 and a winning card that costs 2, the ending records 1 and the mana returns
    // to 3; paying afterwards would record 3 and leave 1.
    s.spent.push_back(card);
    s.mana -= c.manaCost;
    Apply(s, *c.kind, c.effectValue);
    return PlayVerdict::Played;
}

// Played cards go to the discard pile with the rest of the hand, and clearing the spent list lets
// them be played when drawn again.
void FightRules::Discard(FightState& s) {
    s.discard.insert(s.discard.end(), s.hand.begin(), s.hand.end());
    s.hand.clear();
    s.spent.clear();
}

void FightRules::Remove(FightState& s, CardId card) {
    for (auto* pile : {&s.deck, &s.discard, &s.hand, &s.spent}) std::erase(*pile, card);
}

bool FightRules::Redraw(FightState& s) {
    if (s.mana < kRedrawManaNeeded) return false;
    s.mana -= 1;
    Discard(s);
    return true;
}

const CorePattern* FightRules::Pattern(const FightState& s, int turn, FightRandom& random) {
    const std::vector<CorePattern>& list = s.patterns;
    // Needs at least one entry that does not draw another, or the loop below would not end. An
    // empty list also stops here, which keeps the modulo from dividing by zero.
    if (std::none_of(list.begin(), list.end(), [](const CorePattern& p) { return !p.kind->drawsAnother; }))
        return nullptr;
    const int count = static_cast<int>(list.size());
    // Turn 7 in a list of 3 takes entry 1; the turn must not be negative.
    const CorePattern* taken = &list[static_cast<std::size_t>(turn % count)];
    if (taken->kind->drawsAnother) random.BeforePatternDraw();
    while (taken->kind->drawsAnother) {
        const int index = random.Below(count);
        taken = &list[static_cast<std::size_t>(index)];
        random.PatternDrawn(index, *taken->kind);
    }
    return taken;
}

void FightRules::EndTurn(FightState& s) {
    if (!s.Over()) s.phase = FightPhase::EnemyTurn;
    Discard(s);
    s.mana = s.baseMana;
}

// The pattern index stays put until EndEnemyTurn, so it still names this turn while the move is
// shown.
const CorePattern* FightRules::EnemyMove(FightState& s, FightRandom& random) {
    const CorePattern* pattern = Pattern(s, s.patternIndex, random);
    if (pattern) Apply(s, *pattern->kind, pattern->effectValue);
    return pattern;
}

void FightRules::EndEnemyTurn(FightState& s) {
    if (s.Over()) return;
    ++s.patternIndex;
    s.phase = FightPhase::PlayerTurn;
}

int FightRules::LifeAfterLoss(int hp, int quantity) { return Saturated(static_cast<long long>(hp) - quantity); }

// A gain of 10 at 95 out of 100 gives 100, not 105.
int FightRules::LifeAfterGain(int hp, int maxHp, int quantity) {
    return Saturated(std::min<long long>(maxHp, static_cast<long long>(hp) + quantity));
}

bool FightRules::Apply(FightState& s, const KindMeaning& kind, int value) {
    if (kind.target == FightSide::Nobody) return false;
    const bool onPlayer = kind.target == FightSide::Player;
    Life& life = onPlayer ? s.player : s.enemy;
    if (kind.gain) {
        life.hp = LifeAfterGain(life.hp, life.maxHp, value);
        return true;
    }
    life.hp = LifeAfterLoss(life.hp, value);
    // The Over test keeps the first result: a later loss can neither change the winner nor
    // overwrite the recorded ending. The side that fell is the one just hurt, so the player wins
    // when the target was the enemy.
    if (life.hp <= 0 && !s.Over()) EndFight(s, !onPlayer);
    return true;
}

int FightRules::Worth(const FightState& s, CardId card) {
    if (!CanPlay(s, card)) return 0;
    const CoreCard& c = s.cards[card];
    return c.kind->Worth(c.effectValue, s.player.hp, s.player.maxHp);
}

int FightRules::Choose(const FightState& s) {
    int best = -1, bestWorth = 0;
    for (CardId card : s.hand) {
        const int worth = Worth(s, card);
        if (worth > bestWorth) {
            best = card;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace dm
