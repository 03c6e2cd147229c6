// A fight after the first in one process is the first fight's copy of the scene, and the cards
// its deck made, set back in place: it plays frame for frame as a fight loaded afresh. The suite
// plays a few seeds; scripts/fight-traces.sh plays a hundred (DECKMARCH_REUSED_FIGHTS).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "EngineFixture.h"
#include "ReadAll.h"
#include "app/HeadlessFight.h"
#include "fight/AiPatternsModel.h"
#include "platform/base/Trace.h"
#include "platform/scene/NodeCopy.h"

namespace dm::test {
namespace {

namespace fs = std::filesystem;

class ReusedFightTest : public EngineTest {
protected:
    void TearDown() override {
        World::Get().SetValidating(true);
        EngineTest::TearDown();
    }
    // The trace of one fight (its log lines, lives, mana and scene, frame by frame).
    std::string Traced(std::uint32_t seed, const std::string& enemy, bool everyFrame) {
        const fs::path file = fs::temp_directory_path() / ("deckmarch-reused-" + std::to_string(::getpid()));
        EXPECT_TRUE(Trace::Open(file.string()));
        FightOutcome outcome;
        EXPECT_TRUE(HeadlessFight::Play(seed, Assets::Load<AiPatternsModel>("data/enemies/" + enemy + ".json"),
                                        outcome, everyFrame));
        EXPECT_TRUE(outcome.finished) << "seed " << seed;
        skipped = Engine::Get().SkippedFrames();
        EXPECT_EQ(Trace::Close(), "");
        std::string trace = ReadAll(file);
        fs::remove(file);
        return trace;
    }
    long skipped = 0;  // by the last fight
};

TEST_F(ReusedFightTest, AFightSetBackInPlacePlaysAsAFreshOne) {
    World::Get().SetValidating(false);  // whole fights: the other fight tests keep the checks
    const char* asked = std::getenv("DECKMARCH_REUSED_FIGHTS");
    const int fights = asked ? std::atoi(asked) : 6;
    const std::string enemies[] = {"Goblin", "Wolf", "Mage", "Golem"};
    std::vector<std::string> fresh;
    std::vector<long> freshSkipped;
    for (int i = 0; i < fights; ++i) {
        Engine::Get().Reset();  // nothing kept: every fight copies the scene and its cards anew
        fresh.push_back(Traced(std::uint32_t(i + 1), enemies[i % 4], false));
        freshSkipped.push_back(skipped);
    }
    Engine::Get().Reset();
    const long before = CopiesSetBack();
    for (int i = 0; i < fights; ++i) {
        // Every other fight steps every frame: a fight set back skips the same frames too.
        const bool everyFrame = i % 2 == 1;
        EXPECT_TRUE(Traced(std::uint32_t(i + 1), enemies[i % 4], everyFrame) == fresh[i])
            << "seed " << i + 1 << " plays differently in a fight set back in place";
        // Its behaviours rest as a fresh fight's do.
        if (!everyFrame) EXPECT_EQ(skipped, freshSkipped[i]) << "seed " << i + 1;
    }
    // Each fight after the first sets back the scene and the deck's cards.
    EXPECT_GE(CopiesSetBack() - before, long(fights - 1) * 2);
}

}  // namespace
}  // namespace dm::test
