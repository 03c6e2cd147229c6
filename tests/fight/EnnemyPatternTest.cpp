// The enemy's actions: its pattern list walked turn by turn, Random entries, and definitions that
// give nothing to play.
#include "FightFixture.h"
#include "platform/base/Time.h"

namespace dm::test {
namespace {

using EnnemyPatternTest = MiniFightTest;

// Counts the log lines that start with the prefix: rfind with position 0 can match only at the
// very start, so the comparison adds 1 for such a line and 0 for any other.
int Lines(const LogCapture& log, const std::string& prefix) {
    int n = 0;
    for (auto& l : log.Lines()) n += l.text.rfind(prefix, 0) == 0;
    return n;
}

TEST_F(EnnemyPatternTest, PatternsAreTakenInListOrderCyclically) {
    Build({Pattern(PT::Attack, 5, "Bite"), Pattern(PT::Heal, 3, "Lick"), Pattern(PT::Effect, 0, "Growl")});
    EXPECT_EQ(ennemy->GetPattern(7)->EffectName(), "Lick") << "7 modulo 3";
    Tick();
    // Gives the heal a known life to count from: Lick takes the enemy from 90 to 93 on the second
    // turn, and the other patterns leave it there.
    State().enemy.hp = 90;
    struct Turn { const char* intent; const char* value; int playerHp, ennemyHp; } turns[] = {
        {"Bite", "- 5", 95, 90}, {"Lick", "+ 3", 95, 93}, {"Growl", "- 0", 95, 93}, {"Bite", "- 5", 90, 93}};
    // The intent is read before the turn is played, because playing it moves on to the next
    // pattern. The fourth row wraps round: index 3 modulo 3 is 0, so Bite comes back and the
    // player goes from 95 to 90.
    for (auto t : turns) {
        EXPECT_EQ(IntentName()->text, t.intent);
        EXPECT_EQ(IntentValue()->text, t.value);
        // The colour follows the sign of the text, so the Effect's "- 0" is red like an attack.
        EXPECT_EQ(IntentValue()->color, (std::string(t.value)[0] == '+' ? Rgba{0, 1, 0, 1} : Rgba{1, 0, 0, 1}));
        PlayEnemyTurn();
        EXPECT_EQ(player->CurrentHp(), t.playerHp) << t.intent;
        EXPECT_EQ(ennemy->CurrentHp(), t.ennemyHp) << t.intent;
    }
    EXPECT_EQ(log_.Count("Wrong pattern Type"), 1) << "an Effect changes nothing and says so";
}

TEST_F(EnnemyPatternTest, EnemyHealIsCappedAtItsMaximum) {
    Build({Pattern(PT::Heal, 20)}, 100, 90);
    Tick();
    // 90 + 20 would be 110; the life stops at 100.
    PlayEnemyTurn();
    EXPECT_EQ(ennemy->CurrentHp(), 100);
}

TEST_F(EnnemyPatternTest, WithoutGameManagerTheEnemyKeepsItsAuthoredLife) {
    // 80 differs from both 100 and 70, so a life taken from the model would show in the checks
    // below.
    model.SetAiLifeMax(80);
    Build({Pattern(PT::Attack, 1)}, 100, 70);
    EXPECT_EQ(ennemy->CurrentHp(), 70);
    EXPECT_EQ(ennemy->Health().maxHp, 100);
    EXPECT_FALSE(log_.Has("Ennemi successfully loaded from " + model.Name()));
}

TEST_F(EnnemyPatternTest, RandomEntryResolvesToAnotherPatternWithTwoLinesPerDraw) {
    Build({Pattern(PT::Random, 0, "Surprise"), Pattern(PT::Attack, 2, "Poke")});
    // With two patterns, even turns land on the Random at index 0 and odd turns on the Attack at
    // index 1.
    for (int turn = 0; turn < 40; ++turn) {
        log_.Clear();
        const AiPattern* p = ennemy->GetPattern(turn);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->EffectName(), "Poke");
        // The number of draws is not fixed: drawing index 0 hits the Random again and forces
        // another draw. Only a minimum can be asked for, plus one "found" line for each draw.
        int draws = Lines(log_, "rng pattern index ?");
        if (turn % 2 == 0) EXPECT_GE(draws, 1);
        else EXPECT_EQ(draws, 0) << "the Attack itself";
        EXPECT_EQ(Lines(log_, "random pattern found :  "), draws);
        Tick();
    }
}

TEST_F(EnnemyPatternTest, RandomDrawsMoveOnWithinOneMillisecond) {
    // Seeded from the wall-clock millisecond; with Random at index 0 some seeds draw index 0
    // first, and reseeding at every pass would then draw it for ever. Every millisecond of a
    // second is tried.
    Build({Pattern(PT::Random, 0), Pattern(PT::Random, 0), Pattern(PT::Heal, 4, "Mend")});
    std::set<int> firstDraws;
    for (int ms = 0; ms < 1000; ++ms) {
        // Without this the first matching line could belong to an earlier call.
        log_.Clear();
        const AiPattern* p = ennemy->GetPattern(0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->EffectName(), "Mend");
        for (auto& l : log_.Lines())
            if (l.text.rfind("rng pattern index ?", 0) == 0) {
                // The prefix is 19 characters long, so what follows it is the drawn index. Only
                // the first draw is kept, since it depends on the seed alone.
                firstDraws.insert(std::stoi(l.text.substr(19)));
                break;
            }
        Time::Advance(0.001);
    }
    EXPECT_EQ(firstDraws.size(), 3u) << "the seeds reach every index";
}

TEST_F(EnnemyPatternTest, NothingToPlayShowsAnEmptyIntentAndTheEnemyWaits) {
    struct Case { const char* what; std::vector<AiPattern> patterns; } cases[] = {
        {"no pattern", {}},
        {"only Random", {Pattern(PT::Random, 0), Pattern(PT::Random, 0)}},
    };
    for (auto& c : cases) {
        Engine::Get().Reset();
        log_.Clear();
        Build(c.patterns, 50, 40);
        Tick();
        EXPECT_EQ(log_.Count(LogLevel::Error, "RAJOUTE DES PATTERNS DANS TON ENNEMI BORDEL"), 1) << c.what;
        EXPECT_EQ(IntentName()->text, "") << c.what;
        EXPECT_EQ(IntentValue()->text, "") << c.what;
        EXPECT_FALSE(fight->aiCardArtwork->Enabled()) << c.what;
        log_.Clear();
        PlayEnemyTurn();
        EXPECT_EQ(player->CurrentHp(), 50) << c.what;
        EXPECT_EQ(ennemy->CurrentHp(), 40) << c.what;
        EXPECT_EQ(World::Get().FindNode("text fx"), nullptr) << c.what;
        EXPECT_TRUE(feedback->endTurnButton->ActiveSelf()) << "the turn ends normally: " << c.what;
        // The index moves on even though nothing was played.
        EXPECT_EQ(ennemy->CurrentPatternIndex(), 1) << c.what;
        EXPECT_EQ(log_.Count(LogLevel::Error, "RAJOUTE DES PATTERNS DANS TON ENNEMI BORDEL"), 2)
            << "once for the action, once for the next intent: " << c.what;
    }
}

TEST_F(EnnemyPatternTest, EnemyAttackCanEndTheFight) {
    Build({Pattern(PT::Attack, 12)}, 10, 50);
    Tick();
    // 33 is unlike the starting 10, so the check below can tell that the player was given the
    // default life after the 12 damage.
    State().player.defaultHp = 33;
    // Called directly, with no frame run afterwards, so the checks see the state right after the
    // blow.
    fight->OnIaTurn();
    EXPECT_TRUE(log_.Has("fin du combat, d\u00e9faite du joueur"));
    EXPECT_EQ(player->CurrentHp(), 33);
    EXPECT_TRUE(feedback->losingScreen->ActiveSelf());
    EXPECT_FALSE(fight->aiCardObject->ActiveSelf()) << "the rest of the turn goes on";
    EXPECT_EQ(World::Get().FindNode("text fx"), nullptr) << "its number lands at once, under the end screen";
    Tick(90);
    EXPECT_EQ(ennemy->CurrentPatternIndex(), 0) << "after the end screen no enemy turn follows";
    EXPECT_FALSE(fight->aiCardObject->ActiveSelf()) << "nor a next intent";
}

}  // namespace
}  // namespace dm::test
