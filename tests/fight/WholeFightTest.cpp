// Whole fights on the shipped scene, played through the pointer and the keys by the automatic
// player.
#include <unistd.h>

#include <filesystem>

#include "FightFixture.h"
#include "ReadAll.h"
#include "core/Loader.h"
#include "fight/FightAutoPlayer.h"
#include "platform/base/Trace.h"

namespace dm::test {
namespace {

class WholeFightTest : public FightTest {
protected:
    // The input the automatic player gave, as a --script file would hold it.
    std::string recorded;

    // Plays the shipped fight to its end screen (or for five minutes); returns the frames run.
    long Play(std::uint32_t seed) {
        Engine::Get().Reset();
        Random::Seed(seed);
        EXPECT_TRUE(SceneManager::LoadNow("FightScene"));
        FightAutoPlayer player;
        long frames = 0;
        recorded.clear();
        while (!FightAutoPlayer::FightOver() && frames < 5 * 60 * 60) {
            for (auto& input : player.Inputs(backend_->NextFrame())) {
                backend_->Queue(input);
                recorded += InputScriptLine(input) + "\n";
            }
            Tick();
            ++frames;
        }
        return frames;
    }
    // Plays the fight with the trace on; returns the trace.
    std::string TracedPlay(std::uint32_t seed) {
        auto file = std::filesystem::temp_directory_path() / ("deckmarch-fight-" + std::to_string(::getpid()) + ".jsonl");
        EXPECT_TRUE(Trace::Open(file.string()));
        Play(seed);
        Trace::Close();
        std::string trace = ReadAll(file);
        std::filesystem::remove(file);
        return trace;
    }
};

TEST_F(WholeFightTest, FightAgainstTheGoblinIsWonInAFewTurns) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        log_.Clear();
        Play(seed);
        ASSERT_TRUE(FightAutoPlayer::FightOver()) << "seed " << seed;
        EXPECT_TRUE(FightAutoPlayer::PlayerWon()) << "seed " << seed;
        EXPECT_EQ(log_.Count("fin du combat, victoire du joueur"), 1) << "seed " << seed;
        int turns = Ennemy()->CurrentPatternIndex() + 1;
        EXPECT_GE(turns, 3) << "seed " << seed;
        EXPECT_LE(turns, 8) << "seed " << seed;
        EXPECT_TRUE(log_.Texts(LogLevel::Error).empty()) << "seed " << seed;
    }
}

TEST_F(WholeFightTest, SameSeedGivesTheSameTrace) {
    std::string first = TracedPlay(42);
    std::string second = TracedPlay(42);
    EXPECT_NE(first.find("\"event\":\"life\""), std::string::npos);
    EXPECT_NE(first.find("\"event\":\"mana\""), std::string::npos);
    EXPECT_EQ(first, second);
}

// Whatever ran before in the process (a fight played to its end, or the menu halfway through a
// load), a reset of the engine gives the next fight a fresh start: the same trace.
TEST_F(WholeFightTest, AFightAfterAnotherOrAfterTheMenuIsTheSame) {
    Play(3);
    ASSERT_TRUE(FightAutoPlayer::FightOver());
    std::string afterFight = TracedPlay(42);

    ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
    Tick(30);
    Loader::LoadScene(Loader::Scene::FightScene);
    Tick(2);  // the loading scene, then the load started; it completes on the next frame
    ASSERT_LT(Loader::GetLoadingProgress(), 1.0f);
    Engine::Get().Reset();
    EXPECT_EQ(Loader::GetLoadingProgress(), 1.0f) << "no load is under way";
    EXPECT_EQ(HandSize() + DeckSize() + DiscardSize(), 0u);
    std::string afterMenu = TracedPlay(42);

    EXPECT_EQ(afterFight, afterMenu);
    EXPECT_EQ(afterFight, TracedPlay(42));
}

TEST_F(WholeFightTest, ScriptOfAPlayedFightPlaysItAgain) {
    long frames = Play(7);
    ASSERT_TRUE(FightAutoPlayer::FightOver());
    const bool won = FightAutoPlayer::PlayerWon();
    const int ennemyHp = Ennemy()->CurrentHp(), playerHp = Player()->CurrentHp();

    std::vector<ScriptedInput> script;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseInputScript(recorded, "fight.jsonl", script, errors)) << errors[0];
    Engine::Get().Reset();
    auto backend = std::make_unique<HeadlessBackend>(kDt, std::move(script));
    Engine::Get().SetBackend(std::move(backend));
    Random::Seed(7);
    ASSERT_TRUE(SceneManager::LoadNow("FightScene"));
    Tick(int(frames));
    EXPECT_TRUE(FightAutoPlayer::FightOver());
    EXPECT_EQ(FightAutoPlayer::PlayerWon(), won);
    EXPECT_EQ(Ennemy()->CurrentHp(), ennemyHp);
    EXPECT_EQ(Player()->CurrentHp(), playerHp);
}

}  // namespace
}  // namespace dm::test
