// A --script file: read as the command line reads it, then played into a new fight for a few
// frames.
#include "FuzzWorld.h"
#include "platform/Engine.h"
#include "platform/assets/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dm;
    fuzz::Prepare();
    std::vector<ScriptedInput> script;
    std::vector<std::string> errors;
    ParseInputScript(fuzz::Text(data, size), "fuzz.jsonl", script, errors);
    SceneManager::LoadNow("FightScene");
    Backend& backend = *Engine::Get().GetBackend();
    for (ScriptedInput s : script) {
        if (s.frame > 10) continue;  // a few frames are enough to reach every input path
        s.frame += backend.NextFrame();
        backend.Queue(s);
    }
    fuzz::RunFramesAndReset(11);
    return 0;
}
