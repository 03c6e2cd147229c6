// Deckmarch in a browser page. The page turns its address into the desktop's options
// (index.html?scene=FightScene&seed=4&autoplay gives --scene FightScene --seed 4 --autoplay);
// the game then runs on the page's animation frames. Log lines go to the page, which keeps them
// and prints them on the browser's console.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "app/CommandLine.h"
#include "app/RegisterTypes.h"
#include "fight/FightAutoPlayer.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebPackages.h"

// Hands a log line to the page (Module.onLog), and the time one frame took (Module.onFrame).
EM_JS(void, PageLog, (int level, const char* text), {
    if (Module.onLog) Module.onLog(level, UTF8ToString(text));
});
EM_JS(void, PageFrame, (double milliseconds), {
    if (Module.onFrame) Module.onFrame(milliseconds);
});
// A page cannot close itself: after the menu's Quit it says that the game has ended (Module.onQuit).
EM_JS(void, PageQuit, (), {
    if (Module.onQuit) Module.onQuit();
});

// The pictures of the packages already unpacked (paths under the assets folder), one a line.
EM_JS(char*, PagePicturesThere, (), {
    const packages = window.deckmarch && window.deckmarch.packages;
    const paths = packages ? packages.picturesThere() : [];
    return stringToNewUTF8(paths.join("\n"));
});

namespace {
void Fail(const std::string& why) { dm::Log::Error("Deckmarch cannot start: " + why); }

// The start goes in steps, each in a turn of its own of the page's event loop, so the page
// answers between them: sound, the canvas and the renderer, the pictures there are (one a
// turn: decoding them is most of a scene's load), the first scene, then the frames. A step that
// fails stops the start (it has said why).
std::deque<std::function<bool()>>& Steps() {
    static std::deque<std::function<bool()>> steps;
    return steps;
}
void NextStep(void*) {
    auto step = std::move(Steps().front());
    Steps().pop_front();
    if (step() && !Steps().empty()) emscripten_async_call(NextStep, nullptr, 0);
}

void RunGame(bool autoplay) {
    using namespace dm;
    Engine& engine = Engine::Get();
    auto& backend = static_cast<WebBackend&>(*engine.GetBackend());
    auto player = autoplay ? std::make_shared<FightAutoPlayer>() : nullptr;
    WebBackend::RunFrames([&engine, &backend, player] {
        if (engine.QuitRequested()) {
            emscripten_cancel_main_loop();
            PageQuit();
            return;
        }
        if (player)
            for (auto& input : player->Inputs(backend.NextFrame())) backend.Queue(input);
        const double start = emscripten_get_now();
        engine.Tick();
        PageFrame(emscripten_get_now() - start);
    });
}

bool OpenCanvas() {
    using namespace dm;
    std::string error;
    auto created = WebBackend::Create("#canvas", error);
    if (!created) {
        Fail(error);
        return false;
    }
    Log::Info("Canvas " + std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) + " on " +
              created->Canvas().Description());
    Engine::Get().SetBackend(std::move(created));
    return true;
}

void QueuePictures() {
    using namespace dm;
    char* listed = PagePicturesThere();
    std::istringstream lines(listed);
    free(listed);
    for (std::string path; std::getline(lines, path);)
        if (!path.empty())
            Steps().push_back([path] {
                LoadContext ctx(path, nullptr);
                Assets::Load(path, nullptr, ctx);  // what goes wrong, the scene's load says again
                return true;
            });
}
}  // namespace

int main(int argc, char** argv) {
    using namespace dm;
    Log::AddListener([](const LogLine& line) { PageLog(static_cast<int>(line.level), line.text.c_str()); });
    int exitCode = 0;
    auto options = ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    RegisterAllTypes();
    Assets::SetRoot(DECKMARCH_SOURCE_ASSETS);
    WebPackages::Connect();
    if (options->seed) Random::Seed(*options->seed);
    std::error_code ec;
    if (!std::filesystem::exists(Assets::Root() / SceneManager::ScenePath(options->scene), ec)) {
        Fail("no scene \"" + options->scene + "\"");
        return 2;
    }
    Time::SetVirtualWallClock(false);
    Steps().push_back([] {
        AudioDevice::OpenOutput();
        return true;
    });
    Steps().push_back(OpenCanvas);
    QueuePictures();
    Steps().push_back([scene = options->scene] { return SceneManager::LoadNow(scene); });
    Steps().push_back([autoplay = options->autoplay] {
        RunGame(autoplay);
        return true;
    });
    emscripten_async_call(NextStep, nullptr, 0);
    return 0;
}
