// The window's and the sound device's libraries are opened only when a window or a sound device
// is, and one that is broken or lacks a function is named in the message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace dm::test {
namespace {
namespace fs = std::filesystem;

struct Finished {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The game as a process of its own, with `environment` ("NAME=value ...") before it.
Finished RunGame(const std::string& environment, const std::string& arguments) {
    const std::string command = "env " + environment + " '" DECKMARCH_EXECUTABLE "' " + arguments + " 2>&1";
    Finished run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class LibraryLoadTest : public testing::TestWithParam<const char*> {};

TEST_P(LibraryLoadTest, ARunThatNeitherDrawsNorPlaysAloudMapsNoWindowOrSoundLibrary) {
    // The dynamic loader lists every file it maps, at the start and when opened later.
    const Finished run = RunGame("LD_DEBUG=files", GetParam());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("libc.so"), std::string::npos) << "the loader's list is missing";
    for (const char* library : {"libSDL2", "libopenal", "libX11", "libwayland", "libpulse", "libasound"})
        EXPECT_EQ(run.output.find(library), std::string::npos) << library << " was mapped";
}

INSTANTIATE_TEST_SUITE_P(Runs, LibraryLoadTest,
                         testing::Values("--headless --frames 30", "--balance --fights 2", "--validate"));

// A folder searched before the system's, holding a stand-in for one library.
struct StandIn {
    fs::path folder = fs::temp_directory_path() / ("deckmarch-libraries-" + std::to_string(::getpid()));
    explicit StandIn(const std::string& soname, const fs::path& copyOf = {}) {
        fs::create_directories(folder);
        if (copyOf.empty()) std::ofstream(folder / soname) << "not a library\n";
        else fs::copy_file(copyOf, folder / soname, fs::copy_options::overwrite_existing);
    }
    ~StandIn() { fs::remove_all(folder); }
    std::string Environment() const { return "SDL_VIDEODRIVER=offscreen LD_LIBRARY_PATH='" + folder.string() + "'"; }
};

// Any shared library at hand that has none of OpenAL's functions: the C library's maths.
fs::path LibraryWithoutOpenAL() {
    for (const char* path : {"/lib/x86_64-linux-gnu/libm.so.6", "/usr/lib/x86_64-linux-gnu/libm.so.6", "/lib64/libm.so.6"})
        if (fs::exists(path)) return path;
    return {};
}

TEST(WindowedLibraryLoadTest, ABrokenWindowLibraryEndsTheRunNamingIt) {
    const StandIn sdl("libSDL2-2.0.so.0");
    const Finished run = RunGame(sdl.Environment(), "--screenshot '" + (sdl.folder / "shot.png").string() + "' --frames 1");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("no window can be opened: the library libSDL2-2.0.so.0 could not be loaded"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(sdl.folder / "shot.png"));
}

TEST(WindowedLibraryLoadTest, ASoundLibraryWithoutAFunctionLeavesTheGameWithoutSound) {
    const fs::path lacking = LibraryWithoutOpenAL();
    if (lacking.empty()) GTEST_SKIP() << "no libm.so.6 to stand in for OpenAL";
    const StandIn openal("libopenal.so.1", lacking);
    const Finished run = RunGame(openal.Environment(), "--frames 5 --data-dir '" + (openal.folder / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Audio disabled: the library libopenal.so.1 has no function alcOpenDevice; the game goes "
                              "on without sound"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Scene \"MenuScene\" loaded"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace dm::test
