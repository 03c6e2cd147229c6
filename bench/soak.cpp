// The long form of the monkey test: random clumsy input for FRAMES frames (default a million)
// across every shipped scene in turn, the rules of play checked every frame and the world's own
// checks every 60th. Prints the frames run, the scenes played, and the memory in use (resident,
// the heap's bytes in use, which fragmentation does not blur, and the live-object registry's
// slots) once every scene has been played, its range at the start of each later round, and at the end; exits 1 at the first
// broken rule.
//   build/soak [FRAMES] [SEED]
#ifdef DECKMARCH_TCMALLOC
#include <gperftools/malloc_extension_c.h>
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Monkey.h"
#include "app/PlayInvariants.h"
#include "app/RegisterTypes.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/World.h"

namespace {
namespace fs = std::filesystem;

struct Memory {
    long residentKb = 0;
    long heapKb = 0;
    long objectSlots = 0;  // the live-object registry's size: the most objects alive at once
};

Memory Measure() {
    Memory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) m.residentKb = std::atol(line.c_str() + 6);
#ifdef DECKMARCH_TCMALLOC
    std::size_t bytes = 0;
    MallocExtension_GetNumericProperty("generic.current_allocated_bytes", &bytes);
    m.heapKb = long(bytes / 1024);
#else
    m.heapKb = long(mallinfo2().uordblks / 1024);
#endif
    m.objectSlots = long(dm::Object::RegistrySlots());
    return m;
}

std::string Show(const Memory& m) {
    return std::to_string(m.residentKb) + " KB resident, " + std::to_string(m.heapKb) + " KB heap, " +
           std::to_string(m.objectSlots) + " object slots";
}
}  // namespace

int main(int argc, char** argv) {
    using namespace dm;
    const long frames = argc > 1 ? std::atol(argv[1]) : 1000000;
    const auto seed = std::uint32_t(argc > 2 ? std::atol(argv[2]) : 1);
    RegisterAllTypes();
    Log::SetConsole(false);
    Time::SetVirtualWallClock(true);
    SceneManager::SetDeterministic(true);
    Random::Seed(seed);
    std::vector<std::string> scenes;
    for (auto& e : fs::directory_iterator(Assets::Root() / "scenes"))
        if (e.path().extension() == ".json") scenes.push_back(e.path().stem().string());
    std::sort(scenes.begin(), scenes.end());

    // Each shipped scene in turn, for this many frames, wherever the input takes the game.
    const long perScene = 20000;
    Monkey monkey(seed);
    PlayInvariants rules;
    long run = 0, loads = 0, firstRoundFrames = 0;
    Memory first, low, high;
    std::string lastScene;
    for (std::size_t next = 0; run < frames; ++next) {
        Engine::Get().Reset();
        // Memory is first measured once every scene has been played, then at each round's start,
        // between two scenes.
        if (next == scenes.size()) {
            first = low = high = Measure();
            firstRoundFrames = run;
        } else if (next > scenes.size() && next % scenes.size() == 0) {
            const Memory now = Measure();
            low = {std::min(low.residentKb, now.residentKb), std::min(low.heapKb, now.heapKb),
                   std::min(low.objectSlots, now.objectSlots)};
            high = {std::max(high.residentKb, now.residentKb), std::max(high.heapKb, now.heapKb),
                    std::max(high.objectSlots, now.objectSlots)};
        }
        auto backend = std::make_unique<HeadlessBackend>();
        HeadlessBackend& b = *backend;
        Engine::Get().SetBackend(std::move(backend));
        SceneManager::LoadNow(scenes[next % scenes.size()]);
        for (long i = 0; i < perScene && run < frames && !Engine::Get().QuitRequested(); ++i, ++run) {
            for (auto& input : monkey.Inputs(b.NextFrame())) b.Queue(input);
            Engine::Get().Tick();
            if (SceneManager::ActiveSceneName() != lastScene) {
                lastScene = SceneManager::ActiveSceneName();
                ++loads;
            }
            for (auto& broken : rules.Check()) {
                std::printf("frame %ld in %s: %s\n", run, lastScene.c_str(), broken.c_str());
                return 1;
            }
            if (run % 60 == 0) World::Get().Validate();
        }
    }
    Engine::Get().Reset();
    std::printf("%ld frames, %ld scenes played\nafter the first round (%ld frames): %s\nat later rounds' starts: %s "
                "to %s\nat the end: %s\n",
                run, loads, firstRoundFrames, Show(first).c_str(), Show(low).c_str(), Show(high).c_str(),
                Show(Measure()).c_str());
    return 0;
}
