/*
 * Gives the fuzz targets a headless game over a private copy of the assets. Prepare does the setup
 * once per process and has to run before a scene is built or a frame is run; PreparedJson calls it
 * itself, BuildScene and RunFramesAndReset do not. A target usually parses its input, builds
 * something from it, then ends with RunFramesAndReset, since the engine and the world are shared
 * by all inputs.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/RegisterTypes.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace dm::fuzz {
namespace {
namespace fs = std::filesystem;

// The shipped assets with every picture replaced by a small one: a fuzzed file references the
// same names and finds them, and an input costs its own reading, not the decoding of the art
// (the PNG target fuzzes pictures).
fs::path& CopiedAssets() {
    // The process id keeps fuzzers running side by side out of each other's folder.
    static fs::path root = fs::temp_directory_path() / ("deckmarch-fuzz-" + std::to_string(::getpid()));
    return root;
}
void CopyAssets() {
    const fs::path& root = CopiedAssets();
    fs::remove_all(root);
    fs::copy(DECKMARCH_SOURCE_ASSETS, root, fs::copy_options::recursive);
    // This picture is skipped in the loop below, because copying a file onto itself is an error
    // and would throw.
    const fs::path small = root / "art/ui/white.png";
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.path().extension() == ".png" && e.path() != small)
            fs::copy_file(small, e.path(), fs::copy_options::overwrite_existing);
    std::atexit([] {
        // With an error code a failed removal is ignored; an exception leaving an exit handler
        // would end the process.
        std::error_code ec;
        fs::remove_all(CopiedAssets(), ec);
    });
}
}  // namespace

void Prepare() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    RegisterAllTypes();
    Log::SetConsole(false);
    CopyAssets();
    Assets::SetRoot(CopiedAssets());
    Time::SetVirtualWallClock(true);
    SceneManager::SetDeterministic(true);
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
}

std::shared_ptr<const Json> PreparedJson(const std::uint8_t* data, std::size_t size) {
    Prepare();
    std::string error;
    return ParseJsonText(Text(data, size), error);
}

void BuildScene(const Json& json, const std::string& name) {
    World& w = World::Get();
    // The new scene goes in first, so that ActiveScene below is the one being filled.
    w.ReplaceScenes(std::make_unique<Scene>(name));
    // Load errors are collected and dropped: a malformed input is expected here and is no finding.
    std::vector<LoadError> errors;
    LoadContext ctx("scenes/" + name + ".json", &errors);
    SceneBuilder builder(ctx);
    w.BeginBuild();
    builder.BuildScene(json, w.ActiveScene());
    w.EndBuild();
}

void RunFramesAndReset(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Get().Tick();
    Engine::Get().Reset();
}

}  // namespace dm::fuzz
