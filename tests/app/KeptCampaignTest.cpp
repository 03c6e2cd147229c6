// The campaign kept between runs and across the menu, played through the pointer.
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "TempDataFolder.h"
#include "WidgetFixture.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "app/PlayerFiles.h"
#include "core/CampaignStats.h"
#include "fight/FightManager.h"
#include "map/CampaignFile.h"
#include "map/GameManager.h"
#include "map/PanelTuto2and3.h"
#include "map/TerritoryStateMachine.h"
#include "platform/base/Random.h"
#include "platform/ui/ShownButtons.h"

namespace dm::test {
namespace {

namespace fs = std::filesystem;
using PS = PointStateMachine::StartState;

// Drives the real menu and map by taps and lets an AutoPlayer handle the long stretches between
// them. The helpers read the state of the live world, so most of them make sense only once the
// right scene has loaded.
class KeptCampaignTest : public WidgetTest {
protected:
    void TearDown() override {
        Log::SetConsole(false);
        // One test switches validation off on the shared World; without this the setting would
        // carry over into the tests after it.
        World::Get().SetValidating(true);
        WidgetTest::TearDown();
    }
    // The labels of the shown buttons, from the top of the screen down.
    std::vector<std::string> Labels() {
        // Positions are brought up to date first, since the order of the labels depends on them. A
        // larger y is higher on the screen, and the stable sort leaves buttons of equal height in
        // the order they were listed.
        WidgetLayout::Update();
        std::vector<ShownButton> shown = ShownButtons();
        std::stable_sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.centre.y > b.centre.y; });
        std::vector<std::string> labels;
        for (auto& b : shown) labels.push_back(b.label);
        return labels;
    }
    // Taps the middle of the node's rectangle after a layout update, so that the tap lands where
    // the node is now.
    void TapNode(const std::string& name) {
        WidgetLayout::Update();
        Rect2 r = WorldRect(World::Get().FindNode(name));
        Tap((r.min + r.max) * 0.5f);
    }
    // Lets the automatic player go on until `until` holds.
    void PlayUntil(AutoPlayer& player, const std::function<bool()>& until) {
        // At most 72000 frames, twenty minutes at 60 frames a second, so a player that gets stuck
        // fails the test instead of hanging it.
        for (long i = 0; i < 60L * 60 * 20 && !until(); ++i) {
            // The inputs are made for the coming frame and must be queued before the tick that
            // runs it.
            for (auto& input : player.Inputs(backend_->NextFrame())) backend_->Queue(input);
            Tick();
        }
        // A fatal assertion leaves only this helper, not the test that called it. The steps
        // printed show how far the player came.
        ASSERT_TRUE(until()) << steps.str();
    }
    // Flattens the points of all territories into one list in map order, so two moments of a
    // campaign can be compared with a single equality. Captured is asked first and wins over
    // discovered.
    static std::vector<PS> States() {
        std::vector<PS> out;
        for (TerritoryStateMachine* t : GameManager::Instance()->Territories())
            for (PointStateMachine* p : t->Points())
                out.push_back(p->IsCaptured() ? PS::captured : p->IsDiscover() ? PS::discover : PS::noDiscover);
        return out;
    }
    static SceneNode* Welcome() { return World::Get().FindNode("GameManager")->Find("Panels/Welcome"); }
    // The checks run in this order because Instance() is used only once HasInstance() has
    // confirmed it. A map that has no territories yet does not count as ready.
    static bool OnMap() {
        return SceneManager::ActiveSceneName() == "MapScene" && GameManager::HasInstance() &&
               !GameManager::Instance()->Territories().empty();
    }
    // The automatic player writes its progress here; tests search it for events such as a won
    // fight.
    std::ostringstream steps;
};

TEST_F(KeptCampaignTest, MainMenuStoresTheCampaignAndContinueBringsItBackAsItWas) {
    TempDataFolder folder;
    Random::Seed(1);
    ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
    Tick(2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"PLAY", "HELP", "CREDITS", "QUIT"}));
    AutoPlayer player(steps);
    // A won fight alone is not enough: the player must be back on the map, where the captured
    // point can be read.
    PlayUntil(player, [&] { return steps.str().find("fight won") != std::string::npos && OnMap(); });
    Tick(3);
    const std::vector<PS> before = States();
    const CampaignStats figures = CampaignStats::Current();
    ASSERT_EQ(figures.fightsWon, 1);

    // Settings, MAIN MENU: the campaign is stored on the way.
    TapNode("Gear");
    TapButtonLabelled("MAIN MENU");
    Tick(kLoadingFrames);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "MenuScene");
    EXPECT_FALSE(GameManager::HasInstance());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"CONTINUE", "NEW CAMPAIGN", "HELP", "CREDITS", "QUIT"}));
    ASSERT_TRUE(CampaignFile::Stored());
    EXPECT_EQ(CampaignFile::Stored()->PointsCaptured(), 1);
    std::string error;
    nlohmann::json onDisk;
    // Reads the file itself as well, so the copy in memory and the one on disk are shown to agree.
    ASSERT_EQ(DataFolder::ReadJson(CampaignFile::kFile, CampaignFile::kMaxBytes, onDisk, error), DataFolder::Read::read);
    EXPECT_EQ(StoredCampaign::FromJson(onDisk, error), CampaignFile::Stored());

    // CONTINUE, pressed twice by a hurried thumb: the same map, without the welcome panel.
    WidgetLayout::Update();
    TapButtonLabelled("CONTINUE");
    // The second tap comes before any loading frames have run; the checks below would notice if it
    // started or restored the campaign differently.
    TapButtonLabelled("CONTINUE");
    Tick(kLoadingFrames);
    ASSERT_TRUE(OnMap());
    Tick();
    EXPECT_EQ(States(), before);
    EXPECT_EQ(CampaignStats::Current(), figures);
    EXPECT_FALSE(Welcome()->ActiveInHierarchy());
    EXPECT_TRUE(GameManager::Instance()->IsClickable());
    EXPECT_TRUE(PanelTuto2and3::firstTuto3) << "the capture panel was seen in this campaign";
    EXPECT_TRUE(log_.Texts(LogLevel::Warning).empty());
    EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());

    // NEW CAMPAIGN asks first; CANCEL keeps everything.
    TapNode("Gear");
    TapButtonLabelled("MAIN MENU");
    Tick(kLoadingFrames);
    TapButtonLabelled("NEW CAMPAIGN");
    EXPECT_TRUE(World::Get().FindNode("Menu")->Find("StartOver")->ActiveInHierarchy());
    EXPECT_NE(std::find(Labels().begin(), Labels().end(), "START OVER"), Labels().end());
    TapButtonLabelled("CANCEL");
    EXPECT_FALSE(World::Get().FindNode("Menu")->Find("StartOver")->ActiveInHierarchy());
    EXPECT_EQ(Labels().front(), "CONTINUE");

    // START OVER: a new campaign; the old file stays until the new map has been stored.
    TapButtonLabelled("NEW CAMPAIGN");
    TapButtonLabelled("START OVER");
    // No loading frames have run since START OVER, so the file must still hold the old campaign
    // with its one captured point. Were it cleared at the tap, a game ended during loading would
    // lose both campaigns.
    ASSERT_EQ(DataFolder::ReadJson(CampaignFile::kFile, CampaignFile::kMaxBytes, onDisk, error), DataFolder::Read::read);
    EXPECT_EQ(StoredCampaign::FromJson(onDisk, error)->PointsCaptured(), 1);
    Tick(kLoadingFrames);
    ASSERT_TRUE(OnMap());
    EXPECT_TRUE(Welcome()->ActiveInHierarchy());
    EXPECT_EQ(CampaignStats::Current(), CampaignStats{});
    for (PS s : States()) EXPECT_NE(s, PS::captured);
    // Now that the new map is up, the same file has been replaced by a campaign with nothing
    // captured.
    ASSERT_EQ(DataFolder::ReadJson(CampaignFile::kFile, CampaignFile::kMaxBytes, onDisk, error), DataFolder::Read::read);
    EXPECT_EQ(StoredCampaign::FromJson(onDisk, error)->PointsCaptured(), 0);
}

TEST_F(KeptCampaignTest, AGameEndedInAFightResumesWithThePointStillToFightAndNoLossCounted) {
    TempDataFolder folder;
    Random::Seed(2);
    ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
    AutoPlayer player(steps);
    // A main character exists only once the fight is under way, so the game is ended in the middle
    // of it.
    PlayUntil(player, [] { return FightManager::MainChar() != nullptr; });
    Tick(30);
    // The order imitates closing and reopening the game: store, tear the engine down, then point
    // at the same folder again and read the files back. What is checked below therefore comes from
    // disk.
    StoreCampaignAtExit();
    Engine::Get().Reset();
    DataFolder::Set(folder.Path());
    OpenPlayerFiles(folder.Path(), false);
    ASSERT_TRUE(CampaignFile::Stored());
    const StoredCampaign& stored = *CampaignFile::Stored();
    // The unfinished fight leaves no mark: no capture, no change in the figures, and the first
    // point can still be fought.
    EXPECT_EQ(stored.PointsCaptured(), 0);
    EXPECT_EQ(stored.figures, CampaignStats{});
    EXPECT_EQ(stored.territories.front().points.front().second, PS::discover);
}

TEST_F(KeptCampaignTest, AMapChangedSinceRestoresWhatMatchesByNameAndSaysWhatDidNotOnce) {
    StoredCampaign c;
    // Mismatches in both directions: Point 9 and Old Isle are stored but not on the map, while
    // Point 2 and Amber Fields are on the map but not stored. Only Greenhollow and its Point 1
    // match by name.
    c.territories = {{"Greenhollow", TerritoryStateMachine::StartState::selected,
                      {{"Point 1", PS::captured}, {"Point 9", PS::captured}}},
                     {"Old Isle", TerritoryStateMachine::StartState::noSelected, {}}};
    CampaignFile::Store(c);
    ASSERT_TRUE(SceneManager::LoadNow("MenuScene"));
    Tick(2);
    TapButtonLabelled("CONTINUE");
    Tick(kLoadingFrames);
    ASSERT_TRUE(OnMap());
    auto* green = World::Get().FindNode("Greenhollow")->GetComponent<TerritoryStateMachine>();
    EXPECT_TRUE(green->IsSelected());
    EXPECT_TRUE(green->Points()[0]->IsCaptured());
    EXPECT_TRUE(green->Points()[1]->IsNoDiscover()) << "Point 2 is new: as authored";
    auto warnings = log_.Texts(LogLevel::Warning);
    // All four mismatches share one warning, so the player's log gets a single entry however much
    // the map has changed.
    ASSERT_EQ(warnings.size(), 1u);
    for (const char* name : {"\"Greenhollow/Point 2\"", "\"Amber Fields\"", "\"Greenhollow/Point 9\"", "\"Old Isle\""})
        EXPECT_NE(warnings[0].find(name), std::string::npos) << name << " in " << warnings[0];
}

// Runs the game as the command line would; returns its exit code and what it printed.
int RunCommandLine(const Options& o, std::string& out) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int code = RunGame(o, "deckmarch");
    out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return code;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(KeptCampaignTest, TwoHeadlessRunsWithOneDataFolderWinOneCampaignBetweenThem) {
    World::Get().SetValidating(false);  // two campaigns' worth of frames
    TempDataFolder folder;
    // Clears the folder setting, so the runs learn of the folder only through the dataDir option,
    // as they would from the command line.
    DataFolder::Reset();
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.seed = 1;
    o.assets = Assets::Root().string();
    o.dataDir = folder.Path().string();
    // Enough frames to win some fights but not the campaign, which is why the first run must end
    // with exit code 1.
    o.frames = 6000;
    std::string first, second;
    EXPECT_EQ(RunCommandLine(o, first), 1) << "cut short";
    o.frames.reset();
    ASSERT_EQ(RunCommandLine(o, second), 0) << second;
    EXPECT_EQ(second.rfind("autoplay: continuing campaign: ", 0), 0u) << second;
    const int capturedBefore = Count(first, "autoplay: fight won\n");
    // Without a win in the first run there would be nothing to carry over, and the checks below
    // would prove little.
    ASSERT_GT(capturedBefore, 0);
    EXPECT_NE(second.find("continuing campaign: " + std::to_string(capturedBefore) + " of 19 points captured"),
              std::string::npos) << second;
    // The victory screen's figures carry on from the first run's.
    const int wonBoth = Count(first, "autoplay: fight won\n") + Count(second, "autoplay: fight won\n");
    EXPECT_NE(second.find("autoplay: campaign won: " + std::to_string(wonBoth) + " fights won"), std::string::npos)
        << second;
}

TEST_F(KeptCampaignTest, AHeadlessRunWithoutADataFolderKeepsNothing) {
    TempDataFolder home;
    fs::create_directories(home.Path());
    // Copied into a string before the variable is changed, because the pointer from getenv may no
    // longer be valid after setenv.
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.Path().c_str(), 1);
    // Both places where a default data folder could be looked for now lie inside the temporary
    // home, so any file written there by default shows up in the check below.
    setenv("XDG_DATA_HOME", (home.Path() / "data").c_str(), 1);
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.seed = 1;
    o.frames = 3000;
    o.assets = Assets::Root().string();
    std::string out;
    // The exit code is ignored, since a run cut off at 3000 frames need not finish its campaign.
    RunCommandLine(o, out);
    setenv("HOME", saved.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(home.Files().empty());
    // An empty home means something only if there was progress to store, so the run must have won
    // at least one fight.
    EXPECT_NE(out.find("autoplay: fight won"), std::string::npos) << "the run played";
}

}  // namespace
}  // namespace dm::test
