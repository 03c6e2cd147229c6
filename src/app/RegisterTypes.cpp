/*
 * Registers the types area by area, from one ordered list that both ways of starting share.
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

const std::vector<void (*)()>& TypeRegistrations() {
    static const std::vector<void (*)()> parts{
        RegisterPlatformTypes, RegisterCoreTypes,    RegisterAudioTypes, RegisterFxTypes,
        RegisterFightTypes,    RegisterStagingTypes, RegisterMenuTypes,  RegisterMapTypes,
    };
    return parts;
}

void RegisterAllTypes() {
    // Guards only this function: parts run one by one from the list do not set it, so the two ways
    // must not be mixed.
    static bool done = false;
    if (done) return;
    done = true;
    for (auto part : TypeRegistrations()) part();
}

}  // namespace dm
