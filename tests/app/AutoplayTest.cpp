/*
 * Runs the whole game headless through RunGame, with the automatic player in the fight, and judges
 * it by its exit code and its log lines.
 */
#include "EngineFixture.h"
#include "app/Game.h"

namespace dm::test {
namespace {

class AutoplayTest : public EngineTest {
protected:
    void TearDown() override {
        Log::SetConsole(false);
        EngineTest::TearDown();
    }
};

TEST_F(AutoplayTest, HeadlessAutoplayPlaysTheFightToItsEndAndStops) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.scene = "FightScene";
    o.seed = 4;
    o.assets = Assets::Root().string();
    testing::internal::CaptureStderr();
    int code = RunGame(o, "deckmarch");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    // Either side may win, but exactly one ending must be logged.
    EXPECT_EQ(log_.Count("fin du combat, victoire du joueur") + log_.Count("fin du combat, défaite du joueur"), 1);
    // Two seconds on the end screen, then the run ends by itself, long before any limit.
    long frames = -1;
    // Stays -1 when the line is missing, which fails the lower bound below. The prefix is 25
    // characters long, so the number starts at 25.
    for (auto& line : log_.Texts(LogLevel::Info))
        if (line.rfind("Headless run ended after ", 0) == 0) frames = std::stol(line.substr(25));
    EXPECT_GT(frames, 120);
    // 18000 frames, five minutes at 60 a second.
    EXPECT_LT(frames, 5 * 60 * 60);
}

}  // namespace
}  // namespace dm::test
