/*
 * Checks what the game makes of the campaign and settings files in a player's data folder when it
 * opens them. Damaged files come from a table of cases, each expected to cost one error line and a
 * rename while the running settings stay as they were. The other tests take a round trip through
 * the disk: set values, store them, reset what is in memory, open the folder again and compare.
 * OpenPlayerFiles is the step under test throughout, and the TempDataFolder has to exist before
 * anything is stored.
 */
#include <gtest/gtest.h>

#include <regex>

#include "EngineFixture.h"
#include "TempDataFolder.h"
#include "app/PlayerFiles.h"
#include "audio/AudioManager.h"
#include "map/CampaignFile.h"
#include "menu/PlayerSettings.h"

namespace dm {
namespace {

class PlayerFilesTest : public test::EngineTest {};

// A stored campaign as the game writes it, with one field replaced.
std::string Campaign(const std::string& key, const nlohmann::json& value) {
    // A valid campaign to start from, with one territory and one point in it, so that paths such
    // as /territories/0/points/0/state lead somewhere and the replaced field is the one thing
    // wrong.
    StoredCampaign c;
    c.territories = {{"Greenhollow", TerritoryStateMachine::StartState::selected,
                      {{"Point 1", PointStateMachine::StartState::captured}}}};
    c.figures.fightsWon = 1;
    nlohmann::json j = c.ToJson();
    // The key has two forms. With a discarded value it is the plain name of a top-level member to
    // remove; otherwise it is a JSON pointer and needs its leading slash, as in /figures/turns, or
    // json_pointer throws.
    if (value.is_discarded()) j.erase(key);
    else j[nlohmann::json::json_pointer(key)] = value;
    return j.dump();
}

TEST_F(PlayerFilesTest, ABadFileIsSetAsideWithALineNamingItAndTheFieldAndTheGameStartsAfresh) {
    // Marks a field to be left out. Null would not do, being a value a file can hold.
    const nlohmann::json missing = nlohmann::json::value_t::discarded;
    struct Case {
        const char* file;
        std::string text;
        const char* says;
    };
    // The oversized text is kMaxBytes + 1 spaces, which is no JSON either, so its message also
    // shows that size is judged before parsing.
    const Case cases[] = {
        {"campaign.json", "{\"version\": 1, \"won\": fal", "not valid JSON"},
        {"campaign.json", std::string(CampaignFile::kMaxBytes + 1, ' '), "larger than 1 MB"},
        {"campaign.json", "[1, 2]", "is not a JSON object"},
        {"campaign.json", Campaign("/version", 2), "\"version\" is 2, a version this game cannot read"},
        {"campaign.json", Campaign("version", missing), "\"version\" is missing"},
        {"campaign.json", Campaign("/won", "yes"), "\"won\" must be true or false"},
        {"campaign.json", Campaign("/territories/0/state", "flying"), "\"territories[0].state\" must be one of"},
        {"campaign.json", Campaign("/territories/0/points/0/state", "fight"), "\"territories[0].points[0].state\""},
        {"campaign.json", Campaign("/territories/0/name", ""), "\"territories[0].name\" must be a name"},
        {"campaign.json", Campaign("/figures/fightsWon", -3), "\"figures.fightsWon\" must be a whole number"},
        {"campaign.json", Campaign("/figures/turns", 1.5), "\"figures.turns\" must be a whole number"},
        {"campaign.json", Campaign("/camera/position", {1, 2}), "\"camera.position\" must be a list of 3 numbers"},
        {"campaign.json", Campaign("/camera/rotation", {0, 0, 0, 0}), "\"camera.rotation\" must be a rotation"},
        {"campaign.json", Campaign("/deckAdditions", {"cards/Fire.json", 4}), "\"deckAdditions[1]\" must be a name"},
        {"settings.json", "{\"version\": 1, \"musicVolume\": 0.5", "not valid JSON"},
        {"settings.json", "{\"version\": 3}", "\"version\" must be 1"},
        {"settings.json", "{\"version\": 1, \"musicVolume\": 1.5}", "\"musicVolume\" must be a number from 0 to 1"},
        {"settings.json", "{\"version\": 1, \"gameSpeed\": \"fast\"}", "\"gameSpeed\" must be a number from 1 to 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.says);
        // A new folder and an emptied log for each case, so that the single error and single file
        // counted below are this case's own.
        test::TempDataFolder folder;
        folder.Write(c.file, c.text);
        log_.Clear();
        // Neither a value the cases write (0.5, 1.5) nor the default of 1, so finding 0.3
        // afterwards shows that neither was applied.
        AudioManager::SetLayerVolume(AudioLayers::gameMusic, 0.3f);
        OpenPlayerFiles(folder.Path(), false);
        EXPECT_FALSE(CampaignFile::Stored());
        EXPECT_EQ(PlayerSettings::Get(Setting::musicVolume), 0.3f);  // untouched by a bad file
        auto errors = log_.Texts(LogLevel::Error);
        // ASSERT, because errors[0] is read next and an empty list has no such element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find((folder.Path() / c.file).string() + ": "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        const auto files = folder.Files();
        ASSERT_EQ(files.size(), 1u);
        // For campaign.json the stem is campaign, and the one file left must be campaign.bad-
        // followed by eight digits, a dash, six digits and .json.
        const std::string stem = std::string(c.file).substr(0, std::string(c.file).find('.'));
        EXPECT_TRUE(std::regex_match(files[0], std::regex(stem + R"(\.bad-\d{8}-\d{6}\.json)"))) << files[0];
        EXPECT_EQ(folder.Read(files[0]), c.text);  // never deleted or changed
        EXPECT_NE(errors[0].find(files[0]), std::string::npos) << errors[0];
    }
}

TEST_F(PlayerFilesTest, AStoredCampaignReadsBackAsItWasWritten) {
    test::TempDataFolder folder;
    StoredCampaign c;
    c.territories = {{"Greenhollow", TerritoryStateMachine::StartState::selected,
                      {{"Point 1", PointStateMachine::StartState::captured}, {"Point 2", PointStateMachine::StartState::discover}}},
                     {"Amber Fields", TerritoryStateMachine::StartState::noDiscover, {}}};
    c.cameraPosition = Vec3(1, 2, 3);
    // Of length 1, unlike the all-zero rotation refused in the cases above.
    c.cameraRotation = Quat(1, 0, 0, 0);
    c.discoveryPanelShown = true;
    c.figures = {2, 1, 9, 30, {"cards/Fire.json"}};
    CampaignFile::Store(c);
    // Drops the campaign held in memory, so that what Stored() gives after opening the folder was
    // read from the file.
    CampaignFile::Reset();
    OpenPlayerFiles(folder.Path(), false);
    ASSERT_TRUE(CampaignFile::Stored());
    EXPECT_EQ(*CampaignFile::Stored(), c);
    EXPECT_EQ(c.PointsCaptured(), 1);
    EXPECT_EQ(c.PointCount(), 2);
    // --new-campaign: nothing offered, the file kept until a new campaign is stored.
    OpenPlayerFiles(folder.Path(), true);
    EXPECT_FALSE(CampaignFile::Stored());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / CampaignFile::kFile));
    EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

TEST_F(PlayerFilesTest, SettingsAreKeptInRangeAndAFileWithoutSomeKeepsTheirDefaults) {
    test::TempDataFolder folder;
    PlayerSettings::Set(Setting::musicVolume, 0.4);
    PlayerSettings::Set(Setting::soundVolume, 7);  // clamped
    PlayerSettings::Set(Setting::gameSpeed, 2);
    PlayerSettings::Store();
    // Puts the music back to 1, so the 0.4 expected below can only come from the stored file.
    PlayerSettings::Reset();
    EXPECT_EQ(AudioManager::LayerVolume(AudioLayers::gameMusic), 1.0f);
    OpenPlayerFiles(folder.Path(), false);
    EXPECT_FLOAT_EQ(AudioManager::LayerVolume(AudioLayers::gameMusic), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager::LayerVolume(AudioLayers::pauseMusic), 0.4f);
    EXPECT_EQ(AudioManager::LayerVolume(AudioLayers::gameSound), 1.0f);
    EXPECT_EQ(Time::TimeScale(), 2.0f);
    // A file from before a setting existed gets that setting's default.
    folder.Write(PlayerSettings::kFile, "{\"version\": 1, \"soundVolume\": 0.25}");
    OpenPlayerFiles(folder.Path(), false);
    EXPECT_FLOAT_EQ(AudioManager::LayerVolume(AudioLayers::gameSound), 0.25f);
    // The first file had set the speed to 2, so a 1 here means that opening a file resets the
    // settings it does not name.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(log_.Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace dm
