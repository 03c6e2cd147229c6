#include "app/Game.h"

#include <iostream>

#include "app/RegisterTypes.h"
#include "app/Validate.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/audio/AudioDevice.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm {
namespace fs = std::filesystem;

fs::path FindAssets(const Options& options, const fs::path& executable) {
    if (!options.assets.empty()) return options.assets;
    std::error_code ec;
    fs::path beside = fs::weakly_canonical(executable, ec).parent_path() / "assets";
    if (fs::is_directory(beside / "scenes", ec)) return beside;
    return DECKMARCH_SOURCE_ASSETS;
}

namespace {
int Validate() {
    auto errors = ValidateAssets();
    for (auto& e : errors) std::cout << e.ToString() << "\n";
    if (errors.empty()) {
        std::cout << "All scenes and assets are valid.\n";
        return 0;
    }
    std::cout << errors.size() << (errors.size() == 1 ? " error" : " errors") << " found.\n";
    return 2;
}

int RunHeadless(const Options& o) {
    std::vector<ScriptedInput> script;
    if (!o.script.empty()) {
        std::string text, error;
        std::vector<std::string> errors;
        if (!ReadTextFile(o.script, text)) {
            std::cerr << "deckmarch: cannot read the script " << o.script << "\n";
            return 2;
        }
        if (!ParseInputScript(text, o.script, script, errors)) {
            for (auto& e : errors) std::cerr << "deckmarch: " << e << "\n";
            return 2;
        }
    }
    Time::SetVirtualWallClock(true);
    SceneManager::SetDeterministic(true);
    Engine& engine = Engine::Get();
    engine.SetBackend(std::make_unique<HeadlessBackend>(o.dt, std::move(script)));
    if (!SceneManager::LoadNow(o.scene)) return 2;
    engine.Run(o.frames.value_or(600));
    Log::Info("Headless run ended after " + std::to_string(Time::FrameCount()) + " frames");
    return 0;
}
}  // namespace

int RunGame(const Options& o, const fs::path& executable) {
    RegisterAllTypes();
    Assets::SetRoot(FindAssets(o, executable));
    if (o.validate) return Validate();

    Log::SetConsole(true);
    if (!o.trace.empty() && !Trace::Open(o.trace)) {
        std::cerr << "deckmarch: cannot write the trace file " << o.trace << "\n";
        return 2;
    }
    if (o.seed) Random::Seed(*o.seed);
    {
        std::error_code ec;
        if (!fs::exists(Assets::Root() / SceneManager::ScenePath(o.scene), ec)) {
            std::cerr << "deckmarch: no scene \"" << o.scene << "\" in " << (Assets::Root() / "scenes").string() << "\n";
            return 2;
        }
    }
    if (o.autoplay) {
        std::cerr << "deckmarch: --autoplay is not available yet\n";
        return 2;
    }
    if (!o.screenshot.empty()) {
        std::cerr << "deckmarch: --screenshot is not available yet\n";
        return 2;
    }
    // The windowed game plays through the sound card; headless runs keep the simulated device.
    if (!o.headless) AudioDevice::OpenOutput();
    if (!o.headless) {
        std::cerr << "deckmarch: the windowed game is not available yet; run it with --headless\n";
        return 2;
    }
    int code = RunHeadless(o);
    Trace::Close();
    return code;
}

}  // namespace dm
