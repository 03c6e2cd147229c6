// Deckmarch in a browser page. The page turns its address into the desktop's options
// (index.html?scene=FightScene&seed=4&autoplay gives --scene FightScene --seed 4 --autoplay);
// the game then runs on the page's animation frames. Log lines go to the page, which keeps them
// and prints them on the browser's console.
#include <emscripten/emscripten.h>

#include <filesystem>
#include <memory>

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

namespace {
void Fail(const std::string& why) { dm::Log::Error("Deckmarch cannot start: " + why); }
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
    AudioDevice::OpenOutput();
    std::string error;
    auto created = WebBackend::Create("#canvas", error);
    if (!created) {
        Fail(error);
        return 2;
    }
    WebBackend& backend = *created;
    Log::Info("Canvas " + std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) + " on " +
              backend.Canvas().Description());
    Engine& engine = Engine::Get();
    engine.SetBackend(std::move(created));
    if (!SceneManager::LoadNow(options->scene)) return 2;

    auto player = options->autoplay ? std::make_shared<FightAutoPlayer>() : nullptr;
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
    return 0;
}
