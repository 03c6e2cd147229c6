/*
 * Runs the game's entry point, RunGame, inside the test process and judges it as a shell would, by
 * exit code and by what it prints to stderr. Environment arranges the display variables and
 * restores them when the test ends, while Start wraps each run and captures its output. The first
 * test expects code 2 and a hint when no display opens; the second expects code 0 and a PNG of the
 * requested size, then code 2 for paths that cannot be written.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <filesystem>
#include <optional>

#include "app/Game.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlWindow.h"

namespace dm::test {
namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void Set(const char* name, const char* value) {
        // Only the first Set of a name records the old value. SDL_VIDEODRIVER is unset and then
        // set to "no-such-driver" in one test; saving again would restore the test's own value.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // nullopt stands for a variable that did not exist, so the destructor unsets it
            // instead of leaving it empty. The text is copied because setenv may invalidate the
            // pointer getenv returned.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Environment() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

int Start(Options o, std::string& err) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = RunGame(o, "deckmarch");
    Log::SetConsole(false);  // the game turns the console on; the other tests keep it quiet
    err = testing::internal::GetCapturedStderr();
    // The text is thrown away, but the call is needed: it ends the stdout capture, and GoogleTest
    // allows one capture per stream at a time.
    testing::internal::GetCapturedStdout();
    return code;
}

TEST(WindowedStartTest, WithoutADisplayTheGameSaysHowToPlayAndExitsWith2) {
    Environment env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", nullptr);
    std::string err;
    EXPECT_EQ(Start(Options{}, err), 2);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    // A video driver that cannot start: the same, with SDL's reason.
    env.Set("SDL_VIDEODRIVER", "no-such-driver");
    EXPECT_EQ(Start(Options{}, err), 2);
    EXPECT_NE(err.find("no display could be opened"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST(WindowedStartTest, ScreenshotWritesThePictureOfTheLastFrameOrSaysWhyNot) {
    Environment env;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) env.Set("SDL_VIDEODRIVER", "offscreen");
    {
        std::string error;
        // A trial window: where no GL context can be had, the test is skipped rather than failed.
        if (!SdlWindow::Open(WindowSettings{}, error)) GTEST_SKIP() << "no GL context: " << error;
    }
    // The process id keeps test processes running at the same time from sharing one picture.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("deckmarch-shot-" + std::to_string(::getpid()) + ".png");
    Options o;
    o.screenshot = file.string();
    o.frames = 3;
    o.width = 640;
    o.height = 400;
    std::string err;
    ASSERT_EQ(Start(o, err), 0) << err;
    LoadContext ctx(file.string(), nullptr);
    auto picture = Texture::LoadPng(file, ctx);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 400);
    std::filesystem::remove(file);

    // Only the path changes; the three frames and the 640 by 400 size still apply, so the failure
    // comes from the missing folder.
    o.screenshot = "/no/such/folder/shot.png";
    EXPECT_EQ(Start(o, err), 2);
    EXPECT_NE(err.find("/no/such/folder/shot.png"), std::string::npos) << err;
    // A full disk: the picture is not said to be written, and the run fails.
    o.screenshot = "/dev/full";
    EXPECT_EQ(Start(o, err), 2);
    EXPECT_NE(err.find("cannot write /dev/full: No space left on device"), std::string::npos) << err;
}

}  // namespace
}  // namespace dm::test
