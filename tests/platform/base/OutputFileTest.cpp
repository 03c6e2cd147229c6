// What the game writes is written whole or reported, never cut in silence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReadAll.h"
#include "platform/base/JsonFile.h"
#include "platform/base/Log.h"
#include "platform/base/OutputFile.h"
#include "platform/base/Trace.h"

namespace dm::test {
namespace {
namespace fs = std::filesystem;

// The process id in the name keeps test processes running side by side off each other's files.
fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() / ("deckmarch-" + std::to_string(::getpid()) + "-" + name);
}
TEST(OutputFileTest, AFullDiskOrAMissingFolderIsAReasonNamingTheFile) {
    LineFile full;
    // On Linux /dev/full opens like any file and fails writes for lack of space, so Open succeeds
    // and the reason has to come out by Close.
    ASSERT_TRUE(full.Open("/dev/full"));
    full.Write("{\"seed\": 1}\n");
    full.Write("{\"frames\": 2}\n");
    EXPECT_FALSE(full.Close());
    EXPECT_EQ(full.Error(), "cannot write /dev/full: No space left on device");

    LineFile nowhere;
    EXPECT_FALSE(nowhere.Open("/no/such/folder/trace.jsonl"));
    EXPECT_EQ(nowhere.Error(), "cannot write /no/such/folder/trace.jsonl: No such file or directory");

    std::string error;
    EXPECT_FALSE(WriteFileWhole("/dev/full", "picture", error));
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
}

TEST(OutputFileTest, AWholeFileReplacesTheOldOneOnlyOnceWritten) {
    const fs::path file = TempFile("whole.png");
    std::string error;
    ASSERT_TRUE(WriteFileWhole(file.string(), "first", error)) << error;
    ASSERT_TRUE(WriteFileWhole(file.string(), "second", error)) << error;
    EXPECT_EQ(ReadAll(file), "second");
    // The new content goes to a neighbour named with .part first; after a good write none may be
    // left behind.
    EXPECT_FALSE(fs::exists(file.string() + ".part")) << "the temporary file is gone";
    fs::remove(file);
}

TEST(OutputFileTest, ATraceLineThatIsNotUtf8IsWrittenWithReplacements) {
    // A file name in Latin-1 ("café" as 63 61 66 e9) in a log line.
    const fs::path file = TempFile("trace.jsonl");
    ASSERT_TRUE(Trace::Open(file.string()));
    // In UTF-8 the byte e9 opens a three-byte sequence, but the '.' after it cannot continue one.
    // So that single byte is replaced and ".json" survives.
    Log::Error("No card in resources/CardPlayerPrefabs/caf\xe9.json");
    Trace::Write("note", {{"text", std::string("\xff\xfe")}});
    EXPECT_EQ(Trace::Close(), "");
    std::istringstream lines(ReadAll(file));
    int read = 0;
    for (std::string line; std::getline(lines, line); ++read) {
        std::string error;
        auto j = ParseJsonText(line, error);
        ASSERT_TRUE(j) << error;
    }
    // One line comes from Log::Error and one from Trace::Write: while a trace is open, log lines
    // go into it too.
    EXPECT_EQ(read, 2);
    EXPECT_NE(ReadAll(file).find("caf\xef\xbf\xbd.json"), std::string::npos) << "the byte became U+FFFD";
    fs::remove(file);

    // The same failure through Trace, whose Close returns the reason as text, empty when all went
    // well.
    ASSERT_TRUE(Trace::Open("/dev/full"));
    Log::Info("a line");
    EXPECT_EQ(Trace::Close(), "cannot write /dev/full: No space left on device");
}

}  // namespace
}  // namespace dm::test
