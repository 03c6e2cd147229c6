// A tutorial template (a Stage and its StageManager, as data/tutorial/FightTutorial.json):
// built, started, then walked forwards, back and off its end, with a tap in between.
#include "FuzzWorld.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SceneFile.h"
#include "platform/scene/World.h"
#include "staging/StageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    auto json = fuzz::PreparedJson(data, size);
    if (!json || !json->is_object()) return 0;
    std::vector<LoadError> errors;
    LoadContext ctx("data/tutorial/Fuzz.json", &errors);
    if (auto* tmpl = dynamic_cast<NodeTemplate*>(Assets::LoadInline(*json, nullptr, ctx))) {
        BuildTemplate(*tmpl, nullptr, &errors);
        Engine& engine = Engine::Get();
        engine.Tick();  // the manager's first frame starts the tutorial
        Backend& backend = *engine.GetBackend();
        for (const ScriptedInput& s : ScriptedTap({100, 100}, backend.NextFrame())) backend.Queue(s);
        for (int step = 0; step < 12; ++step) {
            if (StageManager* manager = World::Get().FindObjectOfType<StageManager>()) {
                if (step % 4 == 3) manager->ReverseEvent();
                else manager->TryPlayNextEvent();
            }
            engine.Tick();
        }
        if (StageManager* manager = World::Get().FindObjectOfType<StageManager>()) manager->EndTuto();
    }
    fuzz::RunFramesAndReset(1);
    Assets::Clear();
    return 0;
}
