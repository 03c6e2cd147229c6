/*
 * Registers the engine's types, then the game's, module by module, on the first call; later calls
 * return at once.
 */
#include "app/RegisterTypes.h"

#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "fight/FightTypes.h"
#include "fx/FxTypes.h"
#include "map/MapTypes.h"
#include "menu/MenuTypes.h"
#include "platform/PlatformTypes.h"
#include "staging/StagingTypes.h"

namespace dm {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    // Set before registering, so a nested call would return too.
    done = true;
    RegisterPlatformTypes();
    RegisterCoreTypes();
    RegisterAudioTypes();
    RegisterFxTypes();
    RegisterFightTypes();
    RegisterStagingTypes();
    RegisterMenuTypes();
    RegisterMapTypes();
}

}  // namespace dm
