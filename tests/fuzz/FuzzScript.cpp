// A --script file: read as the command line reads it, then played into a fight for a few frames.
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
    static bool loaded = SceneManager::LoadNow("FightScene");
    (void)loaded;
    Backend& backend = *Engine::Get().GetBackend();
    const long first = backend.NextFrame();
    for (ScriptedInput s : script) {
        if (s.frame > 10) continue;  // a few frames are enough to reach every input path
        s.frame += first;
        backend.Queue(s);
    }
    for (int i = 0; i < 11; ++i) Engine::Get().Tick();
    return 0;
}
