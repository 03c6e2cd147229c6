/*
 * Checks that files in the data folder are written whole or not at all, and how missing, bad and
 * unwritable files are told apart. The first test uses WriteFileWhole directly and kills the
 * writing process; the others go through DataFolder, whose current folder is shared state that
 * TempDataFolder, Set and Reset change.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <regex>

#include "TempDataFolder.h"
#include "platform/base/DataFolder.h"
#include "platform/base/JsonFile.h"
#include "platform/base/OutputFile.h"

namespace dm {
namespace {

// A version of the file that says whole which version it is: a cut or mixed file cannot parse
// to one, since each copy of the number is checked.
std::string Version(int n) {
    // Neighbouring versions differ in size and letter, so a mix of two shows: version 3 has 61000
    // times 'd', version 4 has 81000 times 'e'.
    nlohmann::json j = {{"version", n}, {"check", n}};
    j["filler"] = std::string(std::size_t(1000 + (n % 7) * 20000), char('a' + n % 26));
    return j.dump();
}

TEST(DataFolderTest, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
    test::TempDataFolder folder;
    std::filesystem::create_directories(folder.Path());
    const auto file = folder.Path() / "campaign.json";
    std::string error;
    ASSERT_TRUE(WriteFileWhole(file.string(), Version(0), error)) << error;
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on the machine.
    std::mt19937 random(7);
    int versionsSeen = 0;
    for (int kill = 0; kill < 60; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must never leave this loop, or it would go on running the tests as a second
        // process. Only the kill ends it.
        if (child == 0) {
            std::string e;
            for (int n = 1;; ++n) WriteFileWhole(file.string(), Version(n), e);
        }
        // Kills land at many different points of the write (open, write, sync, rename).
        ::usleep(useconds_t(random() % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::string text;
        ASSERT_TRUE(ReadWholeFile(file, text, error)) << error;
        auto json = ParseJsonText(text, error);
        ASSERT_TRUE(json) << "kill " << kill << ": " << error;
        const int version = (*json)["version"];
        ASSERT_EQ((*json)["check"], version);
        // Compares every byte with a rebuilt version, since the two numbers alone would not show
        // damage in the filler.
        ASSERT_EQ(text, Version(version)) << "kill " << kill;
        // The file is kept between rounds, so this counts every round after the first successful
        // write as well.
        versionsSeen += version > 0;
    }
    EXPECT_GT(versionsSeen, 0) << "the writer never got a file written";
}

TEST(DataFolderTest, WritesReadsAndSetsABadFileAside) {
    test::TempDataFolder folder;
    std::string error;
    nlohmann::json json;
    EXPECT_EQ(DataFolder::ReadJson("settings.json", 100, json, error), DataFolder::Read::missing);
    ASSERT_TRUE(DataFolder::Write("settings.json", "{\"a\": 1}", error)) << error;  // makes the folder
    ASSERT_EQ(DataFolder::ReadJson("settings.json", 100, json, error), DataFolder::Read::read) << error;
    EXPECT_EQ(json["a"], 1);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"settings.json"});  // no temporary file left

    // Cut off in the middle, as an unfinished write would leave it.
    folder.Write("settings.json", "{\"a\": ");
    EXPECT_EQ(DataFolder::ReadJson("settings.json", 100, json, error), DataFolder::Read::bad);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    auto first = DataFolder::SetAside("settings.json", error);
    folder.Write("settings.json", "x");
    auto second = DataFolder::SetAside("settings.json", error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);  // two in the same second are both kept
    // Only the first name is held to this pattern; the second just has to differ from it.
    EXPECT_TRUE(std::regex_match(first->filename().string(), std::regex(R"(settings\.bad-\d{8}-\d{6}\.json)")))
        << *first;
    EXPECT_EQ(folder.Read(first->filename().string()), "{\"a\": ");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json"));
}

TEST(DataFolderTest, WithoutAFolderNothingIsReadOrWritten) {
    DataFolder::Reset();
    std::string error;
    nlohmann::json json;
    // Having no folder is not an error: the write reports success and keeps nothing, as the read
    // below shows.
    EXPECT_TRUE(DataFolder::Write("campaign.json", "{}", error));
    EXPECT_EQ(DataFolder::ReadJson("campaign.json", 100, json, error), DataFolder::Read::missing);
    EXPECT_FALSE(DataFolder::SetAside("campaign.json", error));
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsAnError) {
    test::TempDataFolder folder;
    folder.Write("file", "");
    // A plain file stands where a parent folder is needed, so making the folder fails whatever
    // rights the user has.
    DataFolder::Set(folder.Path() / "file" / "inside");
    std::string error;
    EXPECT_FALSE(DataFolder::Write("campaign.json", "{}", error));
    EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
}

}  // namespace
}  // namespace dm
