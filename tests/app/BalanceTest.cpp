// The balance report: fights played from a clean start, spread over worker processes, and the
// table or JSON made of their outcomes.
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "app/Balance.h"
#include "app/Game.h"
#include "app/HeadlessFight.h"
#include "fight/AiPatternsModel.h"

namespace dm::test {
namespace {

class BalanceTest : public EngineTest {
protected:
    void TearDown() override {
        Log::SetConsole(false);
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
    std::thread workers([&] {
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(write(second[1], line.data(), line.size()), ssize_t(line.size()));
        close(second[1]);
        ASSERT_EQ(write(first[1], line.data(), line.size()), ssize_t(line.size()));
        close(first[1]);
    });
    EnemyBalance result;
    EXPECT_TRUE(GatherOutcomes({first[0], second[0]}, result));
    workers.join();
    EXPECT_EQ(result.fights, 2001);
    EXPECT_EQ(result.played["Dagger"], 4002);
}

TEST_F(BalanceTest, WorkersReportEachFightOnceInJson) {
    Options o;
    o.fights = 3;
    o.enemy = "wolf";  // a file name, in any case
    o.json = true;
    o.seed = 5;
    ASSERT_EQ(Balance(o), 0) << err;
    nlohmann::json report = nlohmann::json::parse(out);
    ASSERT_EQ(report.size(), 1u);
    auto& wolf = report[0];
    EXPECT_EQ(wolf["enemy"], "Wolf");
    EXPECT_EQ(wolf["fights"], 3);

    // The same three fights played here, one after another.
    auto* model = Assets::Load<AiPatternsModel>("data/enemies/Wolf.json");
    long wins = 0, cards = 0;
    for (std::uint32_t seed : {5u, 6u, 7u}) {
        FightOutcome outcome;
        ASSERT_TRUE(HeadlessFight::Play(seed, model, outcome));
        wins += outcome.won;
        for (auto& [card, times] : outcome.played) cards += times;
    }
    EXPECT_EQ(wolf["wins"], wins);
    EXPECT_DOUBLE_EQ(wolf["cardsPerFight"].get<double>(), double(cards) / 3);
    EXPECT_GT(wolf["cards"].size(), 1u);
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
