// The fight's rules on plain data alone: each case is a state, one action, and the state after.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <limits>

#include "fight/FightCore.h"

namespace dm::test {
namespace {

// Returns a reference because CoreCard keeps the address of the kind: a copy would be gone by the
// time the rules read it. PatternKind does the same for CorePattern.
const KindMeaning& CardKind(Card::CardType t) { return FightKinds::Of(t); }
const KindMeaning& PatternKind(AiPattern::AiPatternType t) { return FightKinds::Of(t); }

CoreCard Attack(int value, int cost = 1) { return {&CardKind(Card::CardType::Attack), cost, value}; }
CoreCard Heal(int value, int cost = 1) { return {&CardKind(Card::CardType::Heal), cost, value}; }
// A trap has no cost parameter; in these tests it is always free, so playing one leaves the mana
// alone.
CoreCard Trap(int value) { return {&CardKind(Card::CardType::Trap), 0, value}; }
CorePattern P(AiPattern::AiPatternType t, int value = 0) { return {&PatternKind(t), value}; }
using PT = AiPattern::AiPatternType;

// Gives the draws it was told, in order; fails the test when asked for more.
class ScriptedRandom final : public FightRandom {
public:
    explicit ScriptedRandom(std::deque<int> draws = {}) : draws_(std::move(draws)) {}
    // A draw nobody scripted marks the test as failed and gives 0, so the rules can go on. A
    // scripted draw must be below count, or the rules would be picking from fewer entries than the
    // case assumes.
    int Below(int count) override {
        if (draws_.empty()) {
            ADD_FAILURE() << "a draw nobody expected";
            return 0;
        }
        int d = draws_.front();
        draws_.pop_front();
        EXPECT_LT(d, count);
        return d;
    }
    // Counts how often the rules ask for a new seed, so a test can tell once for each resolution
    // from once for each draw.
    void BeforePatternDraw() override { ++reseeds; }
    std::size_t Left() const { return draws_.size(); }
    int reseeds = 0;

private:
    std::deque<int> draws_;
};

// A fight of these cards against these patterns, the player at 60 of 60 (default 50), the enemy at
// 70 of 80, mana 3 of 3 and a hand of 5.
FightState Fight(std::vector<CoreCard> cards, std::vector<CorePattern> patterns = {P(PT::Attack, 5)}) {
    FightState s;
    // A card's id is its place in the list passed in, which is why the cases below can write hands
    // and piles as plain numbers.
    FightRules::Start(s, cards, patterns, {60, 60, 50}, {70, 80, 50}, 3, 3, 5);
    return s;
}

struct Case {
    const char* what;
    FightState before;
    std::function<void(FightState&, FightRandom&)> action;
    // Starts from the same state as the action, so whatever it does not mention must stay as it
    // was. An empty function therefore means that nothing may change.
    std::function<void(FightState&)> expect;  // what the action changes, made on `before`
    std::deque<int> draws = {};
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FightState got = c.before, want = c.before;
        ScriptedRandom random(c.draws);
        c.action(got, random);
        c.expect(want);
        // Compares the whole state but prints only that it differs. The lines below name the part,
        // though a difference in spent, ended or patternIndex shows here alone.
        EXPECT_TRUE(got == want);
        // Fails when the rules drew fewer times than scripted; ScriptedRandom itself fails on a
        // draw too many.
        EXPECT_EQ(random.Left(), 0u) << "draws left unused";
        EXPECT_EQ(got.hand, want.hand);
        EXPECT_EQ(got.deck, want.deck);
        EXPECT_EQ(got.discard, want.discard);
        EXPECT_EQ(got.player, want.player);
        EXPECT_EQ(got.enemy, want.enemy);
        EXPECT_EQ(got.mana, want.mana);
        EXPECT_EQ(got.phase, want.phase);
    }
}

// A hand of `hand` (ids), the rest in the draw pile, in id order.
FightState Holding(FightState s, std::vector<CardId> hand) {
    // Takes the held cards out of the draw pile, so that no id is in two piles at once.
    for (CardId id : hand) std::erase(s.deck, id);
    s.hand = hand;
    return s;
}

TEST(FightCoreTest, DrawPhasesRefillFromTheDiscardPileAndDrawWhatIsMissing) {
    std::vector<CoreCard> eight(8, Attack(1)), four(4, Attack(1));
    auto drawPhase = [](FightState& s, FightRandom& r) {
        // BeginDraw is asked once, before the loop, because each DrawOne makes the hand larger and
        // the number missing smaller.
        for (int i = 0, n = FightRules::BeginDraw(s); i < n; ++i) FightRules::DrawOne(s, r);
    };
    FightState afterEndOfTurn = Fight(eight);
    afterEndOfTurn.deck = {5, 6, 7};
    afterEndOfTurn.discard = {0, 1, 2, 3, 4};
    RunCases({
        {"five of eight, each at a random place of the pile", Fight(eight), drawPhase,
         [](FightState& s) {
             // Each draw is a place in the pile as it stands by then. From 0 to 7, place 2 is card
             // 2; place 0 is card 0; place 4 of {1, 3, 4, 5, 6, 7} is 6; place 0 is 1; place 3 of
             // {3, 4, 5, 7} is 7.
             s.hand = {2, 0, 6, 1, 7};
             s.deck = {3, 4, 5};
         },
         {2, 0, 4, 0, 3}},
        {"three left of five wanted: the discard pile goes first, then what was left", afterEndOfTurn, drawPhase,
         [](FightState& s) {
             // The pile becomes {0, 1, 2, 3, 4, 5, 6, 7}, so drawing place 0 five times takes the
             // former discards in order and leaves the old three.
             s.hand = {0, 1, 2, 3, 4};
             s.deck = {5, 6, 7};
             s.discard = {};
         },
         {0, 0, 0, 0, 0}},
        {"four cards in all: four are drawn, the fifth finds nothing", Fight(four), drawPhase,
         [](FightState& s) {
             s.hand = {0, 1, 2, 3};
             s.deck = {};
         },
         {0, 0, 0, 0}},
        {"a hand already full draws nothing", Holding(Fight(eight), {0, 1, 2, 3, 4}), drawPhase, [](FightState&) {}},
    });
}

TEST(FightCoreTest, PlayingSpendsTheCostAndAppliesTheKind) {
    // The ids used below: 0 is an attack of 6 for 2 mana, 1 a heal of 8 for 1, 2 a free trap of
    // 10, 3 an attack of 3 for 4, and 4 a heal of 30 for 1.
    FightState s = Holding(Fight({Attack(6, 2), Heal(8), Trap(10), Attack(3, 4), Heal(30)}), {0, 1, 2, 3, 4});
    FightState hurt = s;
    hurt.player.hp = 40;
    FightState lowMana = s;
    lowMana.mana = 1;
    FightState nearlyDead = s;
    nearlyDead.enemy.hp = 6;
    nearlyDead.player.hp = 20;
    FightState tenLife = s;
    tenLife.player.hp = 10;
    FightState enemyTurn = s;
    enemyTurn.phase = FightPhase::EnemyTurn;
    // Makes an action that also checks the verdict, so each case tests both the answer and the
    // state.
    auto play = [](CardId id, PlayVerdict expected) {
        return [id, expected](FightState& f, FightRandom&) { EXPECT_EQ(FightRules::Play(f, id), expected); };
    };
    RunCases({
        {"an attack of 6 for 2 mana", s, play(0, PlayVerdict::Played),
         [](FightState& f) {
             f.mana = 1;
             f.enemy.hp = 64;
             // The played card stays in the hand and is only marked as spent; it reaches the
             // discard pile with the rest of the hand.
             f.spent = {0};
         }},
        {"a heal of 8 at 40 of 60", hurt, play(1, PlayVerdict::Played),
         [](FightState& f) {
             f.mana = 2;
             f.player.hp = 48;
             f.spent = {1};
         }},
        {"a heal stops at the maximum", hurt, play(4, PlayVerdict::Played),
         [](FightState& f) {
             f.mana = 2;
             f.player.hp = 60;
             f.spent = {4};
         }},
        {"mana 1, a card of 2: refused, nothing changes", lowMana, play(0, PlayVerdict::NoMana), [](FightState&) {}},
        {"mana 3, a card of 4: refused", s, play(3, PlayVerdict::NoMana), [](FightState&) {}},
        {"an attack to exactly 0 wins; the player gets the default life and base mana back", nearlyDead,
         play(0, PlayVerdict::Played),
         [](FightState& f) {
             f.enemy.hp = 0;
             f.phase = FightPhase::Won;
             // The order matters: the player's 20 life and the 1 mana left after paying 2 are
             // noted first, and only then reset to 50 and 3.
             f.ended = {20, 1};  // what the player had: kept for the end screen
             f.player.hp = 50;
             f.mana = 3;
             f.spent = {0};
         }},
        {"a trap of 10 at 10 loses", tenLife, play(2, PlayVerdict::Played),
         [](FightState& f) {
             f.player.hp = 50;
             f.phase = FightPhase::Lost;
             // The trap takes the life from 10 to 0 and costs nothing, so all 3 mana are noted.
             // The reset to base mana then changes nothing, and no mana line is needed.
             f.ended = {0, 3};
             f.spent = {2};
         }},
        {"in the enemy's turn nothing is played", enemyTurn, play(1, PlayVerdict::NotNow), [](FightState&) {}},
        {"a card not in the hand", Holding(s, {1}), play(0, PlayVerdict::NotNow), [](FightState&) {}},
        {"a card played once already", s,
         [](FightState& f, FightRandom&) {
             FightRules::Play(f, 1);
             EXPECT_EQ(FightRules::Play(f, 1), PlayVerdict::NotNow);
         },
         [](FightState& f) {
             // The first play is a heal at full life: it is allowed and paid for, 3 - 1 = 2,
             // though the life stays at 60. The second play takes no more.
             f.mana = 2;
             f.spent = {1};
         }},
    });
}

TEST(FightCoreTest, RedrawNeedsTwoManaAndCostsOne) {
    FightState s = Holding(Fight(std::vector<CoreCard>(8, Attack(1))), {0, 1, 2});
    s.spent = {1};
    FightState two = s, one = s;
    two.mana = 2;
    one.mana = 1;
    auto redraw = [](bool expected) {
        return [expected](FightState& f, FightRandom&) { EXPECT_EQ(FightRules::Redraw(f), expected); };
    };
    RunCases({
        {"mana 2: mana 1 and the hand, played cards too, discarded", two, redraw(true),
         [](FightState& f) {
             f.mana = 1;
             // The hand goes over in its own order, and card 1, already played, goes with it. The
             // spent list has to be emptied too, or card 1 would count as played when drawn again.
             f.discard = {0, 1, 2};
             f.hand = {};
             f.spent = {};
         }},
        {"mana 1: refused", one, redraw(false), [](FightState&) {}},
    });
}

TEST(FightCoreTest, TheEnemyPlaysItsPatternsInTurnAndDrawsForRandomOnes) {
    FightState s = Holding(Fight({Attack(1), Attack(1)}, {P(PT::Attack, 5), P(PT::Heal, 20), P(PT::Effect, 9)}), {0});
    s.spent = {0};
    FightState healing = s, effect = s, lethal = s, over = s, random = s, onlyRandom = s;
    // Also used for the turn's end, where index 1 becomes 2.
    healing.patternIndex = 1;
    healing.enemy.hp = 70;
    effect.patternIndex = 5;  // 5 mod 3: the Effect
    lethal.player.hp = 5;
    over.phase = FightPhase::Won;
    // The scripted draws are 0 and then 1: the first lands on the Random itself and is drawn
    // again, the second gives the Attack of 2, and 60 becomes 58.
    random.patterns = {P(PT::Random), P(PT::Attack, 2)};
    onlyRandom.patterns = {P(PT::Random)};
    // EndEnemyTurn is left out, so these cases end while it is still the enemy's turn and the
    // pattern index has not moved.
    auto endTurn = [](FightState& f, FightRandom& r) {
        FightRules::EndTurn(f);
        FightRules::EnemyMove(f, r);
    };
    // Wraps what ending the turn changes in all of these cases: the hand is discarded, the spent
    // marks are cleared and the mana is refilled. The case's own changes run last, so a lethal
    // attack can replace the phase with Lost.
    auto afterTurn = [](std::function<void(FightState&)> more) {
        return [more](FightState& f) {
            f.phase = FightPhase::EnemyTurn;
            f.discard = {0};
            f.hand = {};
            f.spent = {};
            f.mana = 3;
            more(f);
        };
    };
    RunCases({
        {"an attack of 5", s, endTurn, afterTurn([](FightState& f) { f.player.hp = 55; })},
        {"a heal of 20 at 70 of 80 stops at 80", healing, endTurn, afterTurn([](FightState& f) { f.enemy.hp = 80; })},
        {"an Effect changes no life", effect, endTurn, afterTurn([](FightState&) {})},
        {"a lethal attack loses the fight", lethal, endTurn, afterTurn([](FightState& f) {
             f.player.hp = 50;
             f.phase = FightPhase::Lost;
             // 5 - 5 is 0, noted together with the mana already refilled to 3, before the life is
             // set back to the default 50.
             f.ended = {0, 3};
         })},
        {"Random then Attack: drawn again on the Random, then the Attack", random, endTurn,
         afterTurn([](FightState& f) { f.player.hp = 58; }), {0, 1}},
        {"nothing but Random: no move at all, no draw", onlyRandom, endTurn, afterTurn([](FightState&) {})},
        {"the enemy's turn ends: the next pattern, the player's turn", healing,
         [](FightState& f, FightRandom&) { FightRules::EndEnemyTurn(f); },
         [](FightState& f) { f.patternIndex = 2; }},
        {"after the end of the fight it stays over", over, [](FightState& f, FightRandom&) { FightRules::EndEnemyTurn(f); },
         [](FightState&) {}},
    });
    ScriptedRandom draws({2, 0});
    const FightState threeRandom = [] {
        FightState f = Fight({}, {P(PT::Heal, 1), P(PT::Random), P(PT::Random)});
        return f;
    }();
    // Compares addresses: Pattern points into the state's own list. Draw 2 lands on the second
    // Random, draw 0 on the Heal.
    EXPECT_EQ(FightRules::Pattern(threeRandom, 7, draws), &threeRandom.patterns[0]) << "turn 7 of 3: index 1, a Random, drawn twice";
    EXPECT_EQ(draws.reseeds, 1) << "once a resolution, not once a draw";
}

TEST(FightCoreTest, LifeSaturatesInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    FightState s = Fight({});
    s.player.hp = 50;
    // 50 plus the largest int would overflow if it were simply added and then capped.
    FightRules::Apply(s, CardKind(Card::CardType::Heal), kMax);
    EXPECT_EQ(s.player.hp, 60) << "a heal stops at the maximum";
    s.player.hp = -10;
    // While the fight is still on, a life this low would end it and set the player back to the
    // default 50, hiding the value under test.
    s.phase = FightPhase::Lost;  // already over: only the life moves
    FightRules::Apply(s, CardKind(Card::CardType::Trap), kMax);
    // -10 minus the largest int is 9 below the smallest int, so the life stops at that smallest
    // value and does not wrap round to a positive one.
    EXPECT_EQ(s.player.hp, kMin);
    EXPECT_EQ(FightRules::LifeAfterGain(kMax, kMax, kMax), kMax);
}

TEST(FightCoreTest, TheAutomaticPlayerPlaysTheStrongestAttackAHealNotWastedAndNeverATrap) {
    // Ids 0 to 4, with costs 0, 2, 1, 0 and 4. With 3 mana the attack of 20 is out of reach, so
    // the one of 14, id 1, is the strongest that can be played.
    FightState s = Fight({Attack(3, 0), Attack(14, 2), Heal(8, 1), Trap(5), Attack(20, 4)});
    struct Choice {
        const char* what;
        std::vector<CardId> hand;
        // The expected value is a card id, or -1 for no play. The maximum life is 60, so the heal
        // of 8 fits whole at 50, giving 58, but at 55 it would lose 3 and is not chosen.
        int hp, mana, expected;
    } cases[] = {
        {"the strongest affordable attack", {0, 1, 2, 3, 4}, 60, 3, 1},
        {"an attack before any heal", {0, 2}, 30, 3, 0},
        {"a heal that is not wasted", {2, 3}, 50, 3, 2},
        {"a heal that would be: none", {2, 3}, 55, 3, -1},
        {"a trap: never", {3}, 10, 3, -1},
        {"no mana for the attack", {4, 2}, 60, 3, -1},
    };
    for (const Choice& c : cases) {
        FightState f = Holding(s, c.hand);
        f.player.hp = c.hp;
        f.mana = c.mana;
        EXPECT_EQ(FightRules::Choose(f), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace dm::test
