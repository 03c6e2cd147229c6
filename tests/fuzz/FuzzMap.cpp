// A campaign map file: built as a scene, checked as --validate checks it, then played for a few
// frames with taps across the screen (a territory, a point, a panel's button).
#include "FuzzWorld.h"
#include "map/CampaignCheck.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    auto json = fuzz::PreparedJson(data, size);
    if (!json) return 0;
    fuzz::BuildScene(*json, "MapScene");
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
