// A --script file, or a record replayed as one: read as the command line reads it (its settings
// line too: scene, window size, frame time), then played into its scene for a few frames.
#include <sstream>

#include "FuzzWorld.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    fuzz::Prepare();
    std::vector<ScriptedInput> script;
    std::vector<std::string> errors;
    ScriptSettings settings;
    std::istringstream in(fuzz::Text(data, size));
    ParseInputScript(in, "fuzz.jsonl", script, errors, &settings);
    Engine& engine = Engine::Get();
    if (settings.width && settings.height) Screen::SetSize(*settings.width, *settings.height);
    if (settings.dt) engine.SetBackend(std::make_unique<HeadlessBackend>(*settings.dt));
    const bool known = settings.scene && SceneManager::Exists(*settings.scene);
    SceneManager::LoadNow(known ? *settings.scene : "FightScene");
    Backend& backend = *engine.GetBackend();
    for (ScriptedInput s : script) {
        if (s.frame > 10) continue;  // a few frames are enough to reach every input path
        s.frame += backend.NextFrame();
        backend.Queue(s);
    }
    fuzz::RunFramesAndReset(11);
    // Back to the backend Prepare set (the reset puts the screen back), for the next input.
    if (settings.dt) engine.SetBackend(std::make_unique<HeadlessBackend>());
    return 0;
}
