#include "fight/FightCore.h"

#include <algorithm>
#include <limits>

namespace dm {
namespace {

bool Holds(const std::vector<CardId>& pile, CardId card) {
    return std::find(pile.begin(), pile.end(), card) != pile.end();
}

int Saturated(long long life) {
    return static_cast<int>(
        std::clamp<long long>(life, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void EndFight(FightState& s, bool won) {
    s.phase = won ? FightPhase::Won : FightPhase::Lost;
    s.player.hp = s.player.defaultHp;
    s.mana = s.baseMana;
}

}  // namespace

void FightRules::Start(FightState& s, std::span<const CoreCard> cards, std::span<const CorePattern> patterns,
                       Life player, Life enemy, int mana, int baseMana, int handSize) {
    s.cards.assign(cards.begin(), cards.end());
    s.patterns.assign(patterns.begin(), patterns.end());
    // Each pile may come to hold every card: room for that now, not when a fight first needs it.
    for (auto* pile : {&s.deck, &s.discard, &s.hand, &s.spent}) {
        pile->clear();
        pile->reserve(cards.size());
    }
    for (std::size_t id = 0; id < cards.size(); ++id) s.deck.push_back(static_cast<CardId>(id));
    s.player = player;
    s.enemy = enemy;
    s.mana = mana;
    s.baseMana = baseMana;
    s.handSize = handSize;
    s.patternIndex = 0;
    s.phase = FightPhase::PlayerTurn;
}

int FightRules::BeginDraw(FightState& s) {
    const int count = s.handSize - static_cast<int>(s.hand.size());
    if (static_cast<int>(s.deck.size()) < count) Refill(s.deck, s.discard);
    return count;
}

int FightRules::DrawOne(FightState& s, FightRandom& random) {
    if (TakeAtRandom(s.deck, s.hand, random) < 0) return -1;
    return s.hand.back();
}

bool FightRules::CanPlay(const FightState& s, CardId card) {
    return s.phase == FightPhase::PlayerTurn && card < s.cards.size() && Holds(s.hand, card) && !Holds(s.spent, card) &&
           s.mana - s.cards[card].manaCost >= 0;
}

PlayVerdict FightRules::Play(FightState& s, CardId card) {
    if (s.phase != FightPhase::PlayerTurn || card >= s.cards.size() || !Holds(s.hand, card) || Holds(s.spent, card))
        return PlayVerdict::NotNow;
    const CoreCard& c = s.cards[card];
    if (s.mana - c.manaCost < 0) return PlayVerdict::NoMana;
    s.spent.push_back(card);
    s.mana -= c.manaCost;
    Apply(s, *c.kind, c.effectValue);
    return PlayVerdict::Played;
}

void FightRules::Discard(FightState& s) {
    s.discard.insert(s.discard.end(), s.hand.begin(), s.hand.end());
    s.hand.clear();
    s.spent.clear();
}

bool FightRules::Redraw(FightState& s) {
    if (s.mana < kRedrawManaNeeded) return false;
    s.mana -= 1;
    Discard(s);
    return true;
}

const CorePattern* FightRules::Pattern(const FightState& s, int turn, FightRandom& random) {
    return ResolvePattern(
        s.patterns, turn, random, [](const CorePattern& p) -> const KindMeaning& { return *p.kind; },
        [](int, const CorePattern&) {});
}

const CorePattern* FightRules::EndTurn(FightState& s, FightRandom& random) {
    s.phase = FightPhase::EnemyTurn;
    Discard(s);
    s.mana = s.baseMana;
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
    if (life.hp <= 0 && !s.Over()) EndFight(s, !onPlayer);
    return true;
}

int FightRules::Choose(const FightState& s) {
    int best = -1, bestWorth = 0;
    for (CardId card : s.hand) {
        if (!CanPlay(s, card)) continue;
        const CoreCard& c = s.cards[card];
        const int worth = c.kind->Worth(c.effectValue, s.player.hp, s.player.maxHp);
        if (worth > bestWorth) {
            best = card;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace dm
