#include "fx/FxTypes.h"

#include "fx/Shake.h"
#include "fx/ShakeManager.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

void RegisterFxTypes() {
    TypeRegistry::RegisterEnum<Shake::spaceType>({{"local", 0}, {"global", 1}, {"parent", 2}});
    TypeRegistry::RegisterRecord<Shake::OscilationAxis>();
    TypeRegistry::Register<Shake, DataAsset>("Shake");
    TypeRegistry::Register<ShakeManager, NodeBehaviour>("ShakeManager");
}

}  // namespace dm
