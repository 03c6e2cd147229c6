#include "app/RegisterTypes.h"

#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "fight/FightTypes.h"
#include "fx/FxTypes.h"
#include "map/MapTypes.h"
#include "platform/PlatformTypes.h"

namespace dm {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPlatformTypes();
    RegisterCoreTypes();
    RegisterAudioTypes();
    RegisterFxTypes();
    RegisterFightTypes();
    RegisterMapTypes();
}

}  // namespace dm
