// How a run ends when it is stopped or cannot write: its record and trace are whole, and the
// exit code says what happened.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ReadAll.h"
#include "EngineFixture.h"
#include "app/Game.h"

// POSIX leaves declaring environ to the program; it is handed to posix_spawn so the child gets
// this process's environment.
extern char** environ;

namespace dm::test {
namespace {
namespace fs = std::filesystem;

fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() / ("deckmarch-run-" + std::to_string(::getpid()) + "-" + name);
}
// Trailing newlines are skipped first: in "a\nb\n" end is 2 and the newline before it is at 1, so
// one character from 2 is taken, "b". Text that is empty or all newlines gives an empty string.
std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The exit code is 128 plus the signal's number, as shells report it: SIGINT is 2, hence 130;
// SIGTERM is 15, hence 143; SIGHUP is 1, hence 129.
struct Stop {
    int signal;
    int exitCode;
};

class StopSignalTest : public testing::TestWithParam<Stop> {};

TEST_P(StopSignalTest, EndsTheRunAtAFrameWithItsRecordAndTraceWhole) {
    const Stop stop = GetParam();
    const fs::path record = TempFile("record.jsonl"), trace = TempFile("trace.jsonl");
    // An old trace under this name could end the wait below before the child has started.
    fs::remove(trace);
    std::vector<std::string> args{DECKMARCH_EXECUTABLE, "--headless", "--frames", "0", "--record", record.string(),
                                  "--trace", trace.string()};
    // The pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // null at the end marks where the list stops.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    // Once the trace shows the menu, the game runs its frames (until it is stopped).
    for (int i = 0; i < 3000 && ReadAll(trace).find("\"scene\"") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above gives up after 3000 x 10 ms, 30 seconds, and the signal is sent all the same.
    ASSERT_EQ(kill(child, stop.signal), 0);
    int status = 0;
    // Blocks until the child has ended, so both files are read only after its last write.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), stop.exitCode);
    const std::string recorded = ReadAll(record);
    // A search backwards from position 0 can match only there, so this asks whether the text
    // starts with the seed.
    EXPECT_EQ(recorded.rfind("{\"seed\":", 0), 0u);
    EXPECT_EQ(LastLine(recorded).rfind("{\"frames\": ", 0), 0u) << "the record was finished: " << LastLine(recorded);
    EXPECT_NE(LastLine(ReadAll(trace)).find("Headless run ended after"), std::string::npos);
    fs::remove(record);
    fs::remove(trace);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         testing::Values(Stop{SIGINT, 130}, Stop{SIGTERM, 143}, Stop{SIGHUP, 129}),
                         [](const auto& info) { return std::to_string(info.param.signal); });

// /dev/full can be opened, but writes to it fail for lack of space, so the failure comes while the
// run is writing and not at the start.
TEST_F(EngineTest, ARecordOrTraceThatCannotBeWrittenFailsTheRunAndSaysWhy) {
    for (const char* option : {"record", "trace"}) {
        SCOPED_TRACE(option);
        Engine::Get().Reset();
        Options o;
        o.headless = true;
        o.frames = 30;
        o.assets = Assets::Root().string();
        (std::string(option) == "record" ? o.record : o.trace) = "/dev/full";
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int code = RunGame(o, "deckmarch");
        // The text is dropped, but the capture must end before the next pass starts another.
        testing::internal::GetCapturedStdout();
        const std::string said = testing::internal::GetCapturedStderr();
        Log::SetConsole(false);
        EXPECT_EQ(code, 2);
        EXPECT_NE(said.find("cannot write /dev/full: No space left on device"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace dm::test
