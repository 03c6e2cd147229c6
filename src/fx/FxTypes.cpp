#include "fx/FxTypes.h"

#include "fx/Billboard.h"
#include "fx/Cam_move.h"
#include "fx/FadeCamera.h"
#include "fx/FadeScreen.h"
#include "fx/ParalaxeMove.h"
#include "fx/Shake.h"
#include "fx/ShakeManager.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

void RegisterFxTypes() {
    TypeRegistry::RegisterEnum<Shake::spaceType>({{"local", 0}, {"global", 1}, {"parent", 2}});
    TypeRegistry::RegisterRecord<Shake::OscilationAxis>();
    TypeRegistry::Register<Shake, DataAsset>("Shake");
    TypeRegistry::Register<ShakeManager, NodeBehaviour>("ShakeManager");
    TypeRegistry::Register<FadeCamera, NodeBehaviour>("FadeCamera");
    TypeRegistry::Register<FadeScreen, NodeBehaviour>("FadeScreen");
    // After every camera has moved this frame, so the node never lags one frame behind the view.
    TypeRegistry::Register<Billboard, NodeBehaviour>("Billboard").executionOrder = 100;
    TypeRegistry::Register<Cam_move, NodeBehaviour>("Cam_move");
    TypeRegistry::Register<ParalaxeMove, NodeBehaviour>("ParalaxeMove");
}

}  // namespace dm
