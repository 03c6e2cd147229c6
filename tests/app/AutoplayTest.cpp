/*
 * Runs the whole game through RunGame with the automatic player and judges it by its log and its
 * printed lines. One test follows a single fight to its end, the other plays from the menu twice
 * with one seed and compares the rewards offered and the deck sizes.
 */
#include <sstream>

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
    EXPECT_EQ(log_.Texts(LogLevel::Error), std::vector<std::string>{});
    // Either winner will do, but the fight must end exactly once.
    EXPECT_EQ(log_.Count("fin du combat, victoire du joueur") + log_.Count("fin du combat, défaite du joueur"), 1);
    // Two seconds on the end screen, then the run ends by itself, long before any limit.
    long frames = -1;
    // The prefix is 25 characters long, so stol starts at the number. Without such a line frames
    // stays -1 and the lower bound fails.
    for (auto& line : log_.Texts(LogLevel::Info))
        if (line.rfind("Headless run ended after ", 0) == 0) frames = std::stol(line.substr(25));
    EXPECT_GT(frames, 120);
    // 18000 frames, five minutes at 60 a second.
    EXPECT_LT(frames, 5 * 60 * 60);
}

// The campaign from the menu, twice with one seed: the same rewards offered and taken, and a deck
// that grows with them.
TEST_F(AutoplayTest, ASeedOffersTheSameRewardsInTwoRunsAndTheDeckGrows) {
    auto play = [](unsigned seed) {
        Options o;
        o.headless = true;
        o.autoplay = true;
        o.seed = seed;
        o.assets = Assets::Root().string();
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunGame(o, "deckmarch"), 0);
        testing::internal::GetCapturedStderr();
        std::istringstream out(testing::internal::GetCapturedStdout());
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);)
            if (line.find("offered") != std::string::npos || line.find("deck: ") != std::string::npos) lines.push_back(line);
        return lines;
    };
    const auto first = play(3);
    EXPECT_EQ(first, play(3));
    // Stops here on an empty list, because front() below needs an element.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "autoplay: deck: 13 cards");
    int lastDeck = 0;
    // Each deck line overwrites the one before, so the last size remains; "13 cards" after the
    // 16-character prefix reads as 13.
    for (const std::string& line : first)
        if (line.rfind("autoplay: deck: ", 0) == 0) lastDeck = std::stoi(line.substr(16));
    EXPECT_GT(lastDeck, 13);
}

}  // namespace
}  // namespace dm::test
