// The whole game, from the menu to the victory screen and back, played by the automatic player
// through the pointer; and a recorded game played again from its script.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReadAll.h"
#include "WidgetFixture.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "core/CampaignStats.h"
#include "core/CampaignStatsDisplay.h"
#include "map/CampaignFile.h"
#include "map/GameManager.h"
#include "map/TerritoryStateMachine.h"
#include "platform/base/Random.h"
#include "platform/ui/ShownButtons.h"

namespace dm::test {
namespace {

namespace fs = std::filesystem;

// Frames of a campaign the automatic player must finish within: an hour at 60 frames a second.
constexpr long kFrameLimit = 60L * 60 * 60;

class WholeGameTest : public WidgetTest {
protected:
    void TearDown() override {
        Log::SetConsole(false);
        World::Get().SetValidating(true);
        WidgetTest::TearDown();
    }
    // Plays from the menu until the automatic player is done, as the headless --autoplay does
    // (skipping the frames in which nothing happens, which plays the same campaign); returns the
    // frames played.
    long PlayCampaign(unsigned seed) {
        Random::Seed(seed);
        Engine::Get().SetSkipSettledFrames(true);
        EXPECT_TRUE(SceneManager::LoadNow("MenuScene"));
        AutoPlayer player(steps);
        long frames = 0;
        while (!player.Done() && frames < kFrameLimit) {
            for (auto& input : player.Inputs(backend_->NextFrame())) backend_->Queue(input);
            Tick();
            ++frames;
        }
        return frames;
    }
    int InfoLinesStartingWith(const std::string& text) const {
        int n = 0;
        for (auto& line : log_.Texts(LogLevel::Info)) n += line.rfind(text, 0) == 0;
        return n;
    }
    static fs::path TempFile(const std::string& name) {
        return fs::temp_directory_path() / ("deckmarch-" + std::to_string(::getpid()) + "-" + name);
    }
    std::ostringstream steps;
};

TEST_F(WholeGameTest, AutoplayWinsTheCampaignFromTheMenuAndTheVictoryScreenShowsWhatItTook) {
    long frames = PlayCampaign(1);
    ASSERT_LT(frames, kFrameLimit) << steps.str();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "WinScene");
    const std::string said = steps.str();
    for (const char* step : {"autoplay: MenuScene\n", "autoplay: territory Greenhollow selected\n",
                             "autoplay: fight against Slime\n", "autoplay: fight won\n",
                             "autoplay: fight against Dragon\n", "autoplay: WinScene\n", "autoplay: campaign won: "})
        EXPECT_NE(said.find(step), std::string::npos) << step;
    EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());

    // The figures are the campaign's own, as the fights logged them.
    const CampaignStats& stats = CampaignStats::Current();
    EXPECT_EQ(stats.fightsWon, InfoLinesStartingWith("fin du combat, victoire du joueur"));
    EXPECT_EQ(stats.fightsLost, InfoLinesStartingWith("fin du combat, défaite du joueur"));
    EXPECT_EQ(stats.cardsPlayed, InfoLinesStartingWith("Card played: "));
    EXPECT_GE(stats.fightsWon, 10);
    EXPECT_GT(stats.turns, stats.fightsWon);
    auto* display = World::Get().FindObjectOfType<CampaignStatsDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->fightsWonLabel->text, std::to_string(stats.fightsWon));
    EXPECT_EQ(display->cardsPlayedLabel->text, std::to_string(stats.cardsPlayed));
    // A reward taken at every victory the automatic player saw offers at, each one in the deck.
    const int chosen = static_cast<int>(stats.deckAdditions.size());
    EXPECT_EQ(chosen, InfoLinesStartingWith("reward chosen: "));
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(display->cardsChosenLabel->text, std::to_string(chosen));
    EXPECT_EQ(display->deckSizeLabel->text, std::to_string(13 + chosen));

    // MENU: the campaign is stored as won, so the menu offers a new one alone, which asks first;
    // START OVER: a new campaign from the map's first states.
    TapButtonLabelled("MENU");
    Tick(kLoadingFrames);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MenuScene");
    EXPECT_FALSE(GameManager::HasInstance()) << "the campaign is over";
    ASSERT_TRUE(CampaignFile::Stored());
    EXPECT_TRUE(CampaignFile::Stored()->won);
    EXPECT_EQ(CampaignFile::Stored()->figures, stats);
    WidgetLayout::Update();
    for (const ShownButton& b : ShownButtons()) EXPECT_TRUE(b.label != "CONTINUE" && b.label != "PLAY") << b.label;
    TapButtonLabelled("NEW CAMPAIGN");
    Tick(2);
    TapButtonLabelled("START OVER");
    Tick(kLoadingFrames);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "MapScene");
    EXPECT_EQ(CampaignStats::Current(), CampaignStats{});
    EXPECT_TRUE(World::Get().FindNode("Welcome")->ActiveInHierarchy());
    EXPECT_FALSE(GameManager::Instance()->IsClickable()) << "until the welcome panel is read";
    for (TerritoryStateMachine* t : GameManager::Instance()->Territories())
        for (PointStateMachine* p : t->Points()) EXPECT_FALSE(p->IsCaptured()) << t->Node()->Name();
    EXPECT_TRUE(World::Get().FindNode("Greenhollow")->GetComponent<TerritoryStateMachine>()->IsNoSelected());
}

TEST_F(WholeGameTest, AutoplayStoppedByTheFrameLimitSaysSoAndFails) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.seed = 1;
    // Long enough to reach the map, far too short to win, so the run has to end with exit code 1.
    o.frames = 200;
    o.assets = Assets::Root().string();
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunGame(o, "deckmarch"), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("autoplay: MapScene"), std::string::npos);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("stopped after 200 frames"), std::string::npos);
}

// The game recorded while the automatic player plays it, then played again from the script
// alone: the same trace, byte for byte, with the seed given again or taken from the script.
TEST_F(WholeGameTest, ARecordedGamePlaysAgainToTheSameTrace) {
    // Three campaigns: the world's checks after every phase would take minutes here, and the
    // campaign above runs with them.
    World::Get().SetValidating(false);
    const fs::path record = TempFile("record.jsonl"), first = TempFile("first.jsonl"), again = TempFile("again.jsonl");
    // Runs the game as the command line would, its printing kept out of the test's output.
    auto run = [](const Options& o) {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        int code = RunGame(o, "deckmarch");
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        return code;
    };
    Options o;
    o.headless = true;
    o.assets = Assets::Root().string();
    o.seed = 5;
    o.autoplay = true;
    o.record = record.string();
    o.trace = first.string();
    // A phone's window and another frame time: the record carries them, so the script alone
    // plays the game again at them.
    o.width = 720;
    o.height = 1280;
    o.dt = 0.02;
    ASSERT_EQ(run(o), 0);

    o.autoplay = false;
    o.record.clear();
    o.script = record.string();
    o.width = Options{}.width;
    o.height = Options{}.height;
    o.dt = Options{}.dt;
    for (bool seedGiven : {true, false}) {
        SCOPED_TRACE(seedGiven ? "--seed 5" : "the script's seed");
        o.seed = seedGiven ? std::optional<unsigned>(5) : std::nullopt;
        o.trace = again.string();
        EXPECT_EQ(run(o), 0);
        const std::string a = ReadAll(first), b = ReadAll(again);
        EXPECT_NE(a.find("\"WinScene\""), std::string::npos) << "the whole game was traced";
        EXPECT_TRUE(a == b) << "the traces differ";
    }

    const std::string script = ReadAll(record);
    EXPECT_EQ(script.rfind("{\"seed\":5,\"scene\":\"MenuScene\",\"width\":720,\"height\":1280,\"dt\":0.02}\n", 0), 0u);
    EXPECT_NE(script.find("\"action\":\"down\""), std::string::npos);
    EXPECT_NE(script.find("\"key\":\"space\""), std::string::npos);
    for (const fs::path& f : {record, first, again}) fs::remove(f);
}

TEST(InputScriptTest, ALineWrittenReadsBackAsTheSameInputAndSettingsAreChecked) {
    std::vector<ScriptedInput> inputs(3);
    inputs[0].frame = 12;
    inputs[0].pointer = {PointerEvent::Action::Down, {640.25f, 0.1f}, 1};
    inputs[1].frame = 13;
    inputs[1].isKey = true;
    inputs[1].key = "escape";
    inputs[2].frame = 14;
    inputs[2].pointer = {PointerEvent::Action::Up, {-3.5f, 719.99f}, 0};
    std::string text = "{\"seed\": 4294967295}\n";
    for (auto& s : inputs) text += InputScriptLine(s) + "\n";
    text += "{\"frames\": 90}\n";
    std::vector<ScriptedInput> read;
    std::vector<std::string> errors;
    ScriptSettings settings;
    ASSERT_TRUE(ParseInputScript(text, "r.jsonl", read, errors, &settings));
    ASSERT_EQ(read.size(), inputs.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].frame, inputs[i].frame);
        EXPECT_EQ(read[i].isKey, inputs[i].isKey);
        EXPECT_EQ(read[i].key, inputs[i].key);
        EXPECT_EQ(read[i].pointer.action, inputs[i].pointer.action);
        EXPECT_EQ(read[i].pointer.position, inputs[i].pointer.position) << "exactly";
        EXPECT_EQ(read[i].pointer.button, inputs[i].pointer.button);
    }
    EXPECT_EQ(settings.seed, 4294967295u);
    EXPECT_EQ(settings.frames, 90);

    errors.clear();
    EXPECT_FALSE(ParseInputScript("{\"seed\": -1, \"width\": 20, \"dt\": 0, \"fps\": 60}\n{\"frames\": \"many\"}\n",
                                  "bad.jsonl", read, errors, &settings));
    EXPECT_EQ(errors, (std::vector<std::string>{"bad.jsonl: line 1: \"dt\" must be a number from 0.0001 to 1",
                                                "bad.jsonl: line 1: a line of settings has no \"fps\"",
                                                "bad.jsonl: line 1: \"seed\" must be a whole number from 0 to 4294967295",
                                                "bad.jsonl: line 1: \"width\" must be a whole number from 64 to 8192",
                                                "bad.jsonl: line 2: \"frames\" must be a whole number from 0 to 100000000"}));
}

TEST(InputScriptTest, ARecordCutShortReplaysToItsLastInputAndSaysSo) {
    const std::string text =
        "{\"seed\": 3, \"scene\": \"FightScene\", \"width\": 720, \"height\": 1280, \"dt\": 0.02}\n"
        "{\"frame\": 40, \"key\": \"space\"}\n"
        "{\"frame\": 75, \"x\": 1, \"y\": 2}\n";
    std::vector<ScriptedInput> read;
    std::vector<std::string> errors;
    ScriptSettings settings;
    ASSERT_TRUE(ParseInputScript(text, "cut.jsonl", read, errors, &settings));
    EXPECT_TRUE(settings.cut);
    EXPECT_EQ(settings.frames, 76) << "the frame of its last input is played";
    EXPECT_EQ(settings.scene, "FightScene");
    EXPECT_EQ(settings.width, 720);
    EXPECT_EQ(settings.height, 1280);
    EXPECT_EQ(settings.dt, 0.02);

    // A script written by hand has no seed, so it is no record and nothing is cut.
    ASSERT_TRUE(ParseInputScript("{\"frame\": 4, \"key\": \"r\"}\n", "hand.jsonl", read, errors, &settings));
    EXPECT_FALSE(settings.cut);
    EXPECT_FALSE(settings.frames);
}

}  // namespace
}  // namespace dm::test
