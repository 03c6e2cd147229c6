// The balance report: fights played from a clean start, spread over worker processes, and the
// table or JSON made of their outcomes.
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "app/Balance.h"
#include "app/CoreFight.h"
#include "app/Game.h"
#include "app/HeadlessFight.h"
#include "fight/AiPatternsModel.h"

namespace dm::test {
namespace {

class BalanceTest : public EngineTest {
protected:
    void TearDown() override {
        Log::SetConsole(false);
        World::Get().SetValidating(true);
        EngineTest::TearDown();
    }
    // Runs deckmarch --balance with these options; returns the exit code, keeps what it printed.
    int Balance(Options o) {
        o.balance = true;
        o.assets = Assets::Root().string();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = RunGame(o, "deckmarch");
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    std::string out, err;
};

TEST_F(BalanceTest, AFightsOutcomeDependsOnlyOnItsSeedAndEnemy) {
    auto* wolf = Assets::Load<AiPatternsModel>("data/enemies/Wolf.json");
    ASSERT_NE(wolf, nullptr);
    FightOutcome first, again, other;
    ASSERT_TRUE(HeadlessFight::Play(5, wolf, first));
    ASSERT_TRUE(HeadlessFight::Play(6, nullptr, other));
    ASSERT_TRUE(HeadlessFight::Play(5, wolf, again));
    EXPECT_TRUE(first.finished);
    EXPECT_EQ(first.won, again.won);
    EXPECT_EQ(first.turns, again.turns);
    EXPECT_EQ(first.lifeLeft, again.lifeLeft);
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.played, again.played);
    // Every card of the deck is counted, played or not: the traps the automatic player keeps too.
    int played = 0, neverPlayed = 0;
    for (auto& [card, times] : first.played) {
        played += times;
        neverPlayed += times == 0;
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(neverPlayed, 0);
    if (first.won) {
        EXPECT_GT(first.lifeLeft, 0);
        EXPECT_LE(first.enemyLifeLeft, 0);
    }
}

// Skipping the frames in which nothing would happen plays the same fight: the same log on the
// same frames, the same end.
TEST_F(BalanceTest, SkippingSettledFramesPlaysTheSameFightFrameForFrame) {
    auto* wolf = Assets::Load<AiPatternsModel>("data/enemies/Wolf.json");
    ASSERT_NE(wolf, nullptr);
    struct Run {
        FightOutcome outcome;
        std::vector<std::pair<long, std::string>> log;
        long skipped = 0;
    };
    auto play = [](std::uint32_t seed, AiPatternsModel* enemy, bool everyFrame) {
        Run run;
        int token = Log::AddListener([&run](const LogLine& l) { run.log.emplace_back(Time::FrameCount(), l.text); });
        EXPECT_TRUE(HeadlessFight::Play(seed, enemy, run.outcome, everyFrame));
        Log::RemoveListener(token);
        run.skipped = Engine::Get().SkippedFrames();
        return run;
    };
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        for (AiPatternsModel* enemy : {static_cast<AiPatternsModel*>(nullptr), wolf}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (enemy ? " against the wolf" : ""));
            Run every = play(seed, enemy, true), skipping = play(seed, enemy, false);
            EXPECT_TRUE(every.outcome.finished);
            EXPECT_EQ(every.skipped, 0);
            EXPECT_GT(skipping.skipped, skipping.outcome.frames / 4);
            EXPECT_EQ(skipping.log, every.log);
            EXPECT_EQ(skipping.outcome.frames, every.outcome.frames);
            EXPECT_EQ(skipping.outcome.won, every.outcome.won);
            EXPECT_EQ(skipping.outcome.turns, every.outcome.turns);
            EXPECT_EQ(skipping.outcome.lifeLeft, every.outcome.lifeLeft);
            EXPECT_EQ(skipping.outcome.enemyLifeLeft, every.outcome.enemyLifeLeft);
            EXPECT_EQ(skipping.outcome.played, every.outcome.played);
        }
    }
}

// Outcomes are read from every worker's pipe as they come: here the second worker writes far
// more than a pipe holds before the first writes at all, which a reader taking the pipes one
// after another would wait on for ever.
TEST_F(BalanceTest, OutcomesAreGatheredFromEveryPipeAtOnce) {
    int first[2], second[2];
    ASSERT_EQ(pipe(first), 0);
    ASSERT_EQ(pipe(second), 0);
    const std::string line =
        R"({"finished":true,"won":true,"turns":3,"life":10,"enemyLife":0,"frames":500,"played":{"Dagger":2}})"
        "\n";
    // The writer closes both pipes whatever happens, so a failed write ends the read; it is
    // reported here, not in the thread, where an assertion would leave the pipes open.
    int written = 0;
    std::thread workers([&] {
        auto put = [&](int fd) { written += write(fd, line.data(), line.size()) == ssize_t(line.size()); };
        for (int i = 0; i < 2000; ++i) put(second[1]);
        close(second[1]);
        put(first[1]);
        close(first[1]);
    });
    EnemyBalance result;
    EXPECT_TRUE(GatherOutcomes({first[0], second[0]}, result));
    workers.join();
    EXPECT_EQ(written, 2001);
    EXPECT_EQ(result.fights, 2001);
    EXPECT_EQ(result.played["Dagger"], 4002);
}

// Fights on the rules alone and through the scene are the same game: over a hundred seeds
// against a dragon that wins a good part of its fights, the win rate, the turns to win and the
// life left agree within four standard errors of their difference. Their draws differ: the
// scene's generator is shared with everything a fight does. This dragon has no Random pattern:
// through the scene, headless, those are drawn from a generator reseeded from a clock that moves
// by whole frames, which favours some patterns over others (the report's own draws are even, as
// a phone's real clock makes them).
TEST_F(BalanceTest, TheRulesAloneAndTheScenePlayTheSameGame) {
    auto* shipped = Assets::Load<AiPatternsModel>("data/enemies/Dragon.json");
    ASSERT_NE(shipped, nullptr);
    AiPatternsModel model;
    model.SetAiLifeMax(shipped->AiLifeMax());
    using PT = AiPattern::AiPatternType;
    model.SetPatterns({AiPattern(PT::Attack, 16, nullptr), AiPattern(PT::Attack, 26, nullptr),
                       AiPattern(PT::Heal, 14, nullptr), AiPattern(PT::Attack, 20, nullptr)});
    AiPatternsModel* dragon = &model;
    World::Get().SetValidating(false);  // a hundred fights' worth of frames
    CoreFight core;
    std::string error;
    ASSERT_TRUE(core.Load(error)) << error;
    struct Figures {
        std::vector<double> won, turns, life;  // turns and life of the fights won
        void Add(bool w, int t, int l) {
            won.push_back(w);
            if (!w) return;
            turns.push_back(t);
            life.push_back(l);
        }
    } rules, scene;
    CoreFight::Result result;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        core.Play(seed, dragon, result);
        EXPECT_TRUE(result.finished);
        rules.Add(result.won, result.turns, result.lifeLeft);
        FightOutcome outcome;
        ASSERT_TRUE(HeadlessFight::Play(seed, dragon, outcome));
        EXPECT_TRUE(outcome.finished);
        scene.Add(outcome.won, outcome.turns, outcome.lifeLeft);
    }
    auto mean = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); };
    auto variance = [&](const std::vector<double>& v) {
        const double m = mean(v);
        double sum = 0;
        for (double x : v) sum += (x - m) * (x - m);
        return sum / double(v.size() - 1);
    };
    auto agree = [&](const char* what, const std::vector<double>& a, const std::vector<double>& b) {
        ASSERT_GT(a.size(), 10u) << what;
        ASSERT_GT(b.size(), 10u) << what;
        const double se = std::sqrt(variance(a) / double(a.size()) + variance(b) / double(b.size()));
        EXPECT_GT(se, 0) << what;
        EXPECT_LT(std::abs(mean(a) - mean(b)), 4 * se)
            << what << ": " << mean(a) << " on the rules, " << mean(b) << " through the scene";
    };
    agree("win rate", rules.won, scene.won);
    agree("turns to win", rules.turns, scene.turns);
    agree("life left", rules.life, scene.life);
    EXPECT_GT(mean(rules.won), 0.3) << "an enemy that wins some fights shows more than one that never does";
    EXPECT_LT(mean(rules.won), 0.95);
}

// On the rules alone and through the scene alike.
TEST_F(BalanceTest, WorkersReportEachFightOnceInJson) {
    for (bool throughScene : {false, true}) {
        SCOPED_TRACE(throughScene ? "through the scene" : "on the rules");
        Options o;
        o.fights = 3;
        o.enemy = "wolf";  // a file name, in any case
        o.json = true;
        o.seed = 5;
        o.balanceScene = throughScene;
        ASSERT_EQ(Balance(o), 0) << err;
        nlohmann::json report = nlohmann::json::parse(out);
        ASSERT_EQ(report.size(), 1u);
        auto& wolf = report[0];
        EXPECT_EQ(wolf["enemy"], "Wolf");
        EXPECT_EQ(wolf["fights"], 3);

        // The same three fights played here, one after another.
        auto* model = Assets::Load<AiPatternsModel>("data/enemies/Wolf.json");
        CoreFight core;
        std::string error;
        ASSERT_TRUE(core.Load(error)) << error;
        CoreFight::Result result;
        long wins = 0, cards = 0;
        for (std::uint32_t seed : {5u, 6u, 7u}) {
            FightOutcome outcome;
            if (throughScene) {
                ASSERT_TRUE(HeadlessFight::Play(seed, model, outcome));
            } else {
                core.Play(seed, model, result);
                outcome = core.Outcome(result);
            }
            wins += outcome.won;
            for (auto& [card, times] : outcome.played) cards += times;
        }
        EXPECT_GT(cards, 0);
        EXPECT_EQ(wolf["wins"], wins);
        EXPECT_DOUBLE_EQ(wolf["cardsPerFight"].get<double>(), double(cards) / 3);
        EXPECT_GT(wolf["cards"].size(), 1u);
    }
}

TEST_F(BalanceTest, TableHasARowPerEnemyAndBadNamesAreRefused) {
    Options o;
    o.fights = 1;
    ASSERT_EQ(Balance(o), 0) << err;
    for (const char* enemy : {"Dragon", "Goblin", "Golem", "Mage", "Skeleton", "Slime", "Wolf"})
        EXPECT_NE(out.find(std::string("\n") + enemy + " "), std::string::npos) << enemy;
    EXPECT_NE(out.find("win rate"), std::string::npos);
    EXPECT_NE(out.find("most played"), std::string::npos);

    o.enemy = "Nobody";
    EXPECT_EQ(Balance(o), 2);
    EXPECT_NE(err.find("no enemy \"Nobody\" in assets/data/enemies (there are Dragon, Goblin"), std::string::npos) << err;
}

}  // namespace
}  // namespace dm::test
