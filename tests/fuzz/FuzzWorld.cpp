#include "FuzzWorld.h"

#include "app/RegisterTypes.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace dm::fuzz {

void Prepare() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    RegisterAllTypes();
    Log::SetConsole(false);
    Assets::SetRoot(DECKMARCH_SOURCE_ASSETS);
    Time::SetVirtualWallClock(true);
    SceneManager::SetDeterministic(true);
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
}

void RunFramesAndReset(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Get().Tick();
    Engine::Get().Reset();
}

}  // namespace dm::fuzz
