#include "app/Game.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>

#include "app/Balance.h"
#include "app/RegisterTypes.h"
#include "app/Validate.h"
#include "app/AutoPlayer.h"
#include "app/InputRecorder.h"
#include "app/LayoutReport.h"
#include "app/LiveReload.h"
#include "app/StopSignals.h"
#include "app/PlayerFiles.h"
#include "platform/base/DataFolder.h"
#include "platform/assets/Assets.h"
#include "platform/Engine.h"
#include "platform/base/JsonFile.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/base/Trace.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/gl/Screenshot.h"
#include "platform/ui/WidgetLayout.h"

namespace dm {
namespace fs = std::filesystem;

fs::path FindAssets(const Options& options, const fs::path& executable) {
    if (!options.assets.empty()) return options.assets;
    std::error_code ec;
    fs::path beside = fs::weakly_canonical(executable, ec).parent_path() / "assets";
    if (fs::is_directory(beside / "scenes", ec)) return beside;
    return DECKMARCH_SOURCE_ASSETS;
}

void MakeReproducible() {
    Time::SetVirtualWallClock(true);
    SceneManager::SetDeterministic(true);
}

namespace {
// An automatic run that has not reached its end after an hour of frames is stuck.
constexpr long kAutoplayFrameLimit = 60L * 60 * 60;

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

// Reads --script and the settings it holds; false (after saying why) when it cannot be used.
// A script is read a line at a time, so a record of any length replays.
bool ReadScript(const Options& o, std::vector<ScriptedInput>& script, ScriptSettings& settings) {
    if (o.script.empty()) return true;
    std::ifstream in(o.script, std::ios::binary);
    if (!in) {
        std::cerr << "deckmarch: the script " << o.script << " cannot be read\n";
        return false;
    }
    std::vector<std::string> errors;
    if (!ParseInputScript(in, o.script, script, errors, &settings)) {
        for (auto& e : errors) std::cerr << "deckmarch: " << e << "\n";
        return false;
    }
    if (settings.cut)
        std::cerr << "deckmarch: the record " << o.script << " has no last line {\"frames\": N} (the game that made "
                  << "it was stopped); it replays to its last input, frame " << *settings.frames - 1 << "\n";
    return true;
}

// What the record holds stands in for what the command line leaves out.
Options WithScriptSettings(const Options& o, const ScriptSettings& s) {
    Options run = o;
    if (!run.seed) run.seed = s.seed;
    if (!run.frames) run.frames = s.frames;
    if (!o.Given("--scene") && s.scene) run.scene = *s.scene;
    if (!o.Given("--size") && s.width && s.height) {
        run.width = *s.width;
        run.height = *s.height;
    }
    if (!o.Given("--dt") && s.dt) run.dt = *s.dt;
    return run;
}

// Runs `frames` frames (0: until the game quits). With the automatic player, its pointer and key
// input goes into the backend before each frame, as a person's would, and the run ends once it
// has played what it was started for.
// A stop signal ends the run between two frames; with --watch, changed files are taken up
// between them too.
void RunFrames(long frames, AutoPlayer* player, LiveReload* watch) {
    Engine& engine = Engine::Get();
    Backend& backend = *engine.GetBackend();
    for (long i = 0; (frames <= 0 || i < frames) && !engine.QuitRequested() && !(player && player->Done()) &&
                     !StopSignals::Received();
         ++i) {
        if (watch) watch->Poll();
        if (player)
            for (auto& input : player->Inputs(backend.NextFrame())) backend.Queue(input);
        engine.Tick();
    }
}

// What a run with the automatic player returns: 1 when it stopped before it had played its part.
int AutoplayResult(const AutoPlayer& player) {
    if (player.Done()) return 0;
    std::cerr << "deckmarch: the automatic player stopped after " << Time::FrameCount()
              << " frames without reaching the end\n";
    return 1;
}

// --data-dir, else for a window a person plays the desktop's folder; a run made to be
// reproduced (headless, a screenshot, a recording) keeps nothing unless given a folder.
std::optional<fs::path> DataFolderOf(const Options& o, bool reproducible) {
    if (!o.dataDir.empty()) return fs::path(o.dataDir);
    return reproducible ? std::nullopt : DataFolder::DesktopDefault();
}

int RunHeadless(const Options& o, std::vector<ScriptedInput> script, LiveReload* watch) {
    MakeReproducible();
    OpenPlayerFiles(DataFolderOf(o, true), o.newCampaign);
    Screen::SetSize(o.width, o.height);
    Engine& engine = Engine::Get();
    engine.SetBackend(std::make_unique<HeadlessBackend>(o.dt, std::move(script)));
    if (!SceneManager::LoadNow(o.scene)) return 2;
    // Scripted runs step every frame: they are the runs read frame by frame to find a fault.
    engine.SetSkipSettledFrames(o.autoplay && o.script.empty() && !o.everyFrame);
    AutoPlayer player(std::cout);
    RunFrames(o.frames.value_or(o.autoplay ? kAutoplayFrameLimit : 600), o.autoplay ? &player : nullptr, watch);
    StoreCampaignAtExit();
    Log::Info("Headless run ended after " + std::to_string(Time::FrameCount()) + " frames");
    if (o.autoplay) {
        const long skipped = engine.SkippedFrames();
        std::cout << "autoplay: " << Time::FrameCount() << " frames, " << Time::FrameCount() - skipped << " run, "
                  << skipped << " skipped\n";
    }
    return o.autoplay ? AutoplayResult(player) : 0;
}

bool HasDisplay() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* d = std::getenv(v); d && *d) return true;
    return false;
}

// The window, or a picture of it: --screenshot renders a fixed number of frames at the fixed
// frame time (like a headless run), with the script's input going through the window's event
// queue, and writes the last frame.
int RunWindowed(const Options& o, const std::vector<ScriptedInput>& script, LiveReload* watch) {
    const bool screenshot = !o.screenshot.empty();
    if (screenshot && o.frames == 0L) {
        std::cerr << "deckmarch: --screenshot needs --frames 1 or more: the picture is of the last frame run\n";
        return 2;
    }
    const bool chosenDriver = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!HasDisplay() && !chosenDriver) {
        if (!screenshot) {
            std::cerr << "deckmarch: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                         "Play without a window: deckmarch --headless [--script FILE]\n"
                         "Or see the game in a picture: deckmarch --screenshot shot.png --frames 60\n";
            return 2;
        }
        // Renders with no X server or compositor at all (Mesa's software renderer over EGL).
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    SdlBackend::Settings settings;
    settings.window.width = o.width;
    settings.window.height = o.height;
    if (screenshot) {
        settings.window.vsync = false;
        settings.window.multisample = WindowSettings::Multisample::On;
    } else {
        AudioDevice::OpenOutput();  // the windowed game plays through the sound card
    }
    // A recorded game runs at the fixed frame time, so that its script plays it again exactly.
    if (screenshot || !o.record.empty()) {
        settings.fixedStep = o.dt;
        MakeReproducible();
    } else {
        Time::SetVirtualWallClock(false);
    }
    std::string error;
    auto backend = SdlBackend::Create(settings, error);
    if (!backend) {
        std::cerr << "deckmarch: " << error << "\n";
        return 2;
    }
    SdlBackend& window = *backend;
    Log::Info("Window " + std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) + " on " +
              window.Window().Description());
    for (auto& s : script) window.Queue(s);
    OpenPlayerFiles(DataFolderOf(o, screenshot || !o.record.empty()), o.newCampaign);
    Engine& engine = Engine::Get();
    engine.SetBackend(std::move(backend));
    if (!SceneManager::LoadNow(o.scene)) return 2;
    AutoPlayer autoPlayer(std::cout);
    AutoPlayer* player = o.autoplay ? &autoPlayer : nullptr;
    if (!screenshot) {
        RunFrames(o.frames.value_or(0), player, watch);
        StoreCampaignAtExit();
        return o.autoplay ? AutoplayResult(autoPlayer) : 0;
    }
    // Frame 1 is pictured at once: RunFrames(0) would mean "until the game quits".
    long frames = o.frames.value_or(60);
    if (frames > 1) RunFrames(frames - 1, player, watch);
    window.CaptureNextFrame();
    RunFrames(1, player, watch);
    if (!window.Captured()) {
        std::cerr << "deckmarch: the game quit before its last frame\n";
        return 2;
    }
    if (StopSignals::Received()) return 2;
    if (!Screenshot::WritePng(*window.Captured(), o.screenshot, error)) {
        std::cerr << "deckmarch: " << error << "\n";
        return 2;
    }
    std::cout << "Wrote " << o.screenshot << " (" << Screen::Width() << " x " << Screen::Height() << ", frame "
              << Time::FrameCount() << ")\n";
    return 0;
}

int WithoutDrawing(const std::function<int()>& run) {
    Engine::SetDrawing(false);
    const int code = run();
    Engine::SetDrawing(true);
    return code;
}
}  // namespace

int RunGame(const Options& o, const fs::path& executable) {
    RegisterAllTypes();
    Assets::SetRoot(FindAssets(o, executable));
    if (o.validate) return Validate();
    if (o.balance) return WithoutDrawing([&] { return RunBalance(o); });

    Log::SetConsole(true);
    // A recorded script brings its seed, scene, window, frame time and length; the command
    // line's own values come first.
    std::vector<ScriptedInput> script;
    ScriptSettings scripted;
    if (!ReadScript(o, script, scripted)) return 2;
    Options run = WithScriptSettings(o, scripted);
    if (!SceneManager::Exists(run.scene)) {
        std::cerr << "deckmarch: no scene \"" << run.scene << "\" in " << (Assets::Root() / "scenes").string() << "\n";
        return 2;
    }
    if (!o.trace.empty() && !Trace::Open(o.trace)) {
        std::cerr << "deckmarch: cannot write the trace file " << o.trace << "\n";
        return 2;
    }
    InputRecorder recorder;
    if (!o.record.empty()) {
        if (!run.seed) run.seed = std::random_device{}();
        if (!recorder.Open(o.record, {run.seed, run.scene, run.width, run.height, run.dt})) {
            std::cerr << "deckmarch: " << recorder.Error() << "\n";
            Trace::Close();
            return 2;
        }
    }
    if (run.seed) Random::Seed(*run.seed);
    StopSignals::Install();
    // A screenshot needs the renderer, so it opens a window (an offscreen one without a display).
    std::optional<LiveReload> watch;
    if (o.watch) watch.emplace(Assets::Root());
    LiveReload* watching = watch ? &*watch : nullptr;
    int code = run.headless && run.screenshot.empty()
                   ? WithoutDrawing([&] { return RunHeadless(run, std::move(script), watching); })
                   : RunWindowed(run, script, watching);
    const long frames = Time::FrameCount();
    if (!o.record.empty() && !recorder.Close(frames)) {
        std::cerr << "deckmarch: " << recorder.Error() << "\n";
        code = 2;
    }
    if (code == 0 && !o.layout.empty()) {
        std::string error;
        WidgetLayout::Update();  // a headless run lays widgets out only when something asks
        if (!WriteLayoutReport(o.layout, error)) {
            std::cerr << "deckmarch: " << error << "\n";
            code = 2;
        }
    }
    Engine::Get().Reset();
    Engine::Get().SetBackend(nullptr);  // closes the window before the program ends
    if (const std::string error = Trace::Close(); !error.empty()) {
        std::cerr << "deckmarch: " << error << "\n";
        code = 2;
    }
    if (const int signal = StopSignals::Received()) {
        std::cerr << "deckmarch: stopped by signal " << signal << " after " << frames << " frames\n";
        code = 128 + signal;
    }
    return code;
}

}  // namespace dm
