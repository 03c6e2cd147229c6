// A campaign map file: built as a scene, checked as --validate checks it, then played for a few
// frames with taps across the screen (a territory, a point, a panel's button).
#include "FuzzWorld.h"
#include "map/CampaignCheck.h"
#include "platform/Engine.h"
#include "platform/assets/SceneFile.h"
#include "platform/base/JsonFile.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    fuzz::Prepare();
    std::string error;
    auto json = ParseJsonText(fuzz::Text(data, size), error);
    if (!json) return 0;
    World& w = World::Get();
    w.ReplaceScenes(std::make_unique<Scene>("MapScene"));
    std::vector<LoadError> errors;
    LoadContext ctx("scenes/MapScene.json", &errors);
    SceneBuilder builder(ctx);
    w.BeginBuild();
    builder.BuildScene(*json, w.ActiveScene());
    w.EndBuild();
    CampaignProblems();
    Backend& backend = *Engine::Get().GetBackend();
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    for (int i = 0; i < 4; ++i)
        for (const ScriptedInput& s :
             ScriptedTap({width * (0.2f + 0.2f * i), height * (0.3f + 0.1f * i)}, backend.NextFrame() + 1 + 4 * i))
            backend.Queue(s);
    fuzz::RunFramesAndReset(20);
    return 0;
}
