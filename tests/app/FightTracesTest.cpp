// Fights and campaigns of fixed seeds play exactly as their recorded traces say: the same log
// lines, lives, mana and scenes on the same frames. scripts/fight-traces.sh checks a hundred
// fights and thirty campaigns the same way, and records them anew after a change meant to
// change play.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "ReadAll.h"
#include "TempDataFolder.h"
#include "app/Game.h"

namespace dm::test {
namespace {

namespace fs = std::filesystem;

fs::path Traces() { return fs::path(__FILE__).parent_path().parent_path() / "data" / "traces"; }

// The first line where two traces part, for the failure message.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int line = 1;; ++line) {
        bool moreA = bool(std::getline(a, la)), moreB = bool(std::getline(b, lb));
        if (!moreA && !moreB) return "none";
        if (la != lb || moreA != moreB)
            return "line " + std::to_string(line) + "\n  recorded: " + (moreA ? la : "(end)") +
                   "\n  played:   " + (moreB ? lb : "(end)");
    }
}

class FightTracesTest : public EngineTest {
protected:
    void TearDown() override {
        Log::SetConsole(false);
        World::Get().SetValidating(true);
        EngineTest::TearDown();
    }
    // Plays the recorded run (fight-N from the fight scene, campaign-N from the menu) with the
    // player's files of `dataDir`, and checks that its trace is the recorded one.
    void PlaysAsRecorded(const fs::path& recording, const std::string& dataDir = {}, bool everyFrame = false) {
        const std::string name = recording.stem().string();
        const auto dash = name.find('-');
        ASSERT_NE(dash, std::string::npos) << name;
        Options o;
        o.headless = true;
        o.autoplay = true;
        o.seed = unsigned(std::stoul(name.substr(dash + 1)));
        if (name.substr(0, dash) == "fight") o.scene = "FightScene";
        o.assets = Assets::Root().string();
        o.dataDir = dataDir;
        o.everyFrame = everyFrame;
        o.trace = (fs::temp_directory_path() / ("deckmarch-" + std::to_string(::getpid()) + "-" + name)).string();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = RunGame(o, "deckmarch");
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0) << name;
        const std::string played = ReadAll(o.trace), recorded = ReadAll(recording);
        fs::remove(o.trace);
        EXPECT_TRUE(played == recorded) << name << " plays differently from its trace, first at "
                                        << FirstDifference(recorded, played);
        EngineTest::TearDown();
        EngineTest::SetUp();
    }
};

TEST_F(FightTracesTest, FixedSeedsPlayAsRecorded) {
    World::Get().SetValidating(false);  // a campaign's worth of frames: the other fight tests keep the checks
    int compared = 0;
    for (auto& entry : fs::directory_iterator(Traces())) {
        if (entry.path().extension() != ".jsonl") continue;
        PlaysAsRecorded(entry.path());
        ++compared;
    }
    EXPECT_GE(compared, 2) << "no recorded trace found in " << Traces();
}

// The frames a campaign skips change nothing: with every frame run it plays line for line as
// recorded (the fights with every frame run are ReusedFightTest's and BalanceTest's).
TEST_F(FightTracesTest, ACampaignWithEveryFrameRunPlaysAsRecorded) {
    World::Get().SetValidating(false);
    int compared = 0;
    for (auto& entry : fs::directory_iterator(Traces())) {
        if (entry.path().extension() != ".jsonl" || entry.path().stem().string().rfind("campaign-", 0) != 0) continue;
        PlaysAsRecorded(entry.path(), {}, true);
        ++compared;
    }
    EXPECT_GE(compared, 1) << "no recorded campaign found in " << Traces();
}

// Reduced motion changes only what moves on the screen: the recorded fights play line for line
// as they were recorded with every shake and flying number moving.
TEST_F(FightTracesTest, ReducedMotionChangesNoLineOfAFight) {
    World::Get().SetValidating(false);
    TempDataFolder data;
    data.Write("settings.json", R"({"version": 1, "reducedMotion": true})");
    int compared = 0;
    for (auto& entry : fs::directory_iterator(Traces())) {
        if (entry.path().extension() != ".jsonl" || entry.path().stem().string().rfind("fight-", 0) != 0) continue;
        PlaysAsRecorded(entry.path(), data.Path().string());
        ++compared;
    }
    EXPECT_GE(compared, 1) << "no recorded fight found in " << Traces();
}

}  // namespace
}  // namespace dm::test
