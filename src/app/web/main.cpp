// Deckmarch in a browser page. The page hands over its address, which turns into the desktop's
// options (index.html?scene=FightScene&seed=4&autoplay gives --scene FightScene --seed 4
// --autoplay: the automatic player, its steps on the console; a mistake in it shows on the page);
// the game then runs on the page's animation frames. Log lines go to the page, which keeps them
// and prints them on the browser's console. The player's files live in /data, a folder kept in
// the browser's IndexedDB: read in before the first scene, copied back after each write.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/PageAddress.h"
#include "app/PlayerFiles.h"
#include "app/RegisterTypes.h"
#include "app/AutoPlayer.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/DataFolder.h"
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
// The player's folder on IndexedDB (emscripten's IDBFS), read in at once (Module.storage: 0 while
// reading, 1 once read, 2 when the browser keeps nothing).
EM_JS(void, MountStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    Module.storage = 0;
    Module.storageSyncs = 0;
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, (err) => { Module.storage = err ? 2 : 1; });
    } catch (e) {
        Module.storage = 2;
    }
});
EM_JS(int, StorageState, (), { return Module.storage; });
// Copies the folder to IndexedDB; a write during a copy is copied once that one ends. Each copy
// done counts in Module.storageSyncs.
EM_JS(void, SyncStorage, (), {
    if (Module.storage !== 1) return;
    if (Module.storageSyncing) {
        Module.storageAgain = true;
        return;
    }
    Module.storageSyncing = true;
    const sync = () => FS.syncfs(false, (err) => {
        if (err) console.warn("Deckmarch: progress could not be written to the browser's storage: " + err);
        else Module.storageSyncs++;
        if (Module.storageAgain) {
            Module.storageAgain = false;
            sync();
        } else {
            Module.storageSyncing = false;
        }
    });
    sync();
});

namespace {
constexpr const char* kDataFolder = "/data";
void Fail(const std::string& why) { dm::Log::Error("Deckmarch cannot start: " + why); }

// The start goes in steps, each in a turn of its own of the page's event loop, so the page
// answers between them: the page's options, the types (an area's a turn), sound, the graphics'
// name, the canvas and the renderer, the pictures there are (one a turn: decoding them is most
// of a scene's load), the first scene, then the frames. A step that fails stops the start (it
// has said why).
std::deque<std::function<bool()>>& Steps() {
    static std::deque<std::function<bool()>> steps;
    return steps;
}
}  // namespace

// The next step, on the page's next turn (deckmarch.nextTurn: no 4 ms wait between two steps as
// timeouts would have).
EM_JS(void, StepOnNextTurn, (), { deckmarch.nextTurn(() => _DeckmarchNextStep()); });
extern "C" EMSCRIPTEN_KEEPALIVE void DeckmarchNextStep() {
    auto step = std::move(Steps().front());
    Steps().pop_front();
    if (step() && !Steps().empty()) StepOnNextTurn();
}

namespace {

void RunGame(bool autoplay) {
    using namespace dm;
    Engine& engine = Engine::Get();
    auto& backend = static_cast<WebBackend&>(*engine.GetBackend());
    auto player = autoplay ? std::make_shared<AutoPlayer>(std::cout) : nullptr;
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

// The stored campaign and settings, once the browser's storage has been read in: until then the
// step comes again on a later turn.
bool ReadPlayerFiles() {
    using namespace dm;
    const int storage = StorageState();
    if (storage == 0) {
        Steps().push_front(ReadPlayerFiles);
        return true;
    }
    if (storage == 2) Log::Warning("The browser keeps no storage for this page: progress lasts until it closes");
    OpenPlayerFiles(std::filesystem::path(kDataFolder), false);
    return true;
}

// A page put in the background may be ended by the phone without a word: the campaign is stored
// as it stands first.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) dm::StoreCampaignAtExit();
    return EM_FALSE;
}

// The canvas, and the renderer on it in a later step: each holds the page a while.
bool OpenCanvas(const std::string& renderer, std::unique_ptr<dm::WebBackend>& opened) {
    std::string error;
    opened = dm::WebBackend::Create("#canvas", renderer, error);
    if (!opened) Fail(error);
    return opened != nullptr;
}

bool StartRenderer(std::unique_ptr<dm::WebBackend>& opened) {
    using namespace dm;
    std::string error;
    if (!opened->StartRenderer(error)) {
        Fail(error);
        return false;
    }
    Log::Info("Canvas " + std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) + " on " +
              opened->Canvas().Description());
    Engine::Get().SetBackend(std::move(opened));
    return true;
}

// A step that cannot stop the start: the call, then on to the next step.
std::function<bool()> GoingOn(std::function<void()> call) {
    return [call = std::move(call)] {
        call();
        return true;
    };
}

void QueuePictures() {
    using namespace dm;
    char* listed = PagePicturesThere();
    std::istringstream lines(listed);
    free(listed);
    for (std::string path; std::getline(lines, path);)
        if (!path.empty())
            Steps().push_back(GoingOn([path] {
                LoadContext ctx(path, nullptr);
                Assets::Load(path, nullptr, ctx);  // what goes wrong, the scene's load says again
            }));
}
// The page's options, and what they set before the types and the frames; false when the game
// cannot start (it has said why).
bool TakeOptions(const std::string& query) {
    using namespace dm;
    // The page hands over its address's query, which says what the desktop's options would.
    std::vector<std::string> args{"deckmarch"};
    std::string error;
    if (!query.empty() && !PageAddressArguments(query, args, error)) {
        Fail(error);
        return false;
    }
    int exitCode = 0;
    std::ostringstream said;
    auto options = ParseCommandLine(std::move(args), exitCode, said);
    if (!options) {
        // The first line is the reason ("deckmarch: --seed: ..."); the second points to --help,
        // which a page has not.
        std::string text = said.str();
        text = text.substr(0, text.find('\n'));
        Fail(text.rfind("deckmarch: ", 0) == 0 ? text.substr(11) : text);
        return false;
    }
    Assets::SetRoot(DECKMARCH_SOURCE_ASSETS);
    WebPackages::Connect();
    if (options->seed) Random::Seed(*options->seed);
    if (!SceneManager::Exists(options->scene)) {
        Fail("no scene \"" + options->scene + "\"");
        return false;
    }
    Time::SetVirtualWallClock(false);
    MountStorage(kDataFolder);
    DataFolder::SetAfterWrite([](const std::filesystem::path&) { SyncStorage(); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    for (auto part : TypeRegistrations()) Steps().push_back(GoingOn(part));
    Steps().push_back(GoingOn(AudioDevice::OpenOutput));
    auto renderer = std::make_shared<std::string>();
    Steps().push_back(GoingOn([renderer] { *renderer = WebCanvas::RendererName(); }));
    auto opened = std::make_shared<std::unique_ptr<WebBackend>>();
    Steps().push_back([renderer, opened] { return OpenCanvas(*renderer, *opened); });
    Steps().push_back([opened, scene = options->scene, autoplay = options->autoplay] {
        if (!StartRenderer(*opened)) return false;
        QueuePictures();
        Steps().push_back(ReadPlayerFiles);
        Steps().push_back([scene] { return SceneManager::LoadNow(scene); });
        Steps().push_back(GoingOn([autoplay] { RunGame(autoplay); }));
        return true;
    });
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace dm;
    Log::AddListener([](const LogLine& line) { PageLog(static_cast<int>(line.level), line.text.c_str()); });
    Steps().push_back([query = std::string(argc > 1 ? argv[1] : "")] { return TakeOptions(query); });
    StepOnNextTurn();
    return 0;
}
