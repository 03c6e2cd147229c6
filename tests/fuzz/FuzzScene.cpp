// A scene file as the game reads it: parsed, built into the world, then a few frames run.
#include "FuzzWorld.h"
#include "platform/assets/SceneFile.h"
#include "platform/base/JsonFile.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    fuzz::Prepare();
    std::string error;
    auto json = ParseJsonText(fuzz::Text(data, size), error);
    if (!json) return 0;
    World& w = World::Get();
    w.ReplaceScenes(std::make_unique<Scene>("Fuzz"));
    std::vector<LoadError> errors;
    LoadContext ctx("scenes/Fuzz.json", &errors);
    SceneBuilder builder(ctx);
    w.BeginBuild();
    builder.BuildScene(*json, w.ActiveScene());
    w.EndBuild();
    fuzz::RunFramesAndReset(5);
    return 0;
}
