#include "platform/PlatformTypes.h"

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/DataAsset.h"
#include "platform/NodeTemplate.h"
#include "platform/SceneNode.h"
#include "platform/TypeRegistry.h"

namespace dm {

void RegisterPlatformTypes() {
    TypeRegistry::Register<Object, void>("Object");
    TypeRegistry::Register<SceneNode, Object>("SceneNode");
    TypeInfo& node = TypeRegistry::Slot(typeid(SceneNode), "SceneNode");
    if (!node.FindOperation("SetActive")) {
        node.operations.push_back({"SetActive", ArgKind::Bool, [](Object& o, const OpArg& a) {
                                       static_cast<SceneNode&>(o).SetActive(std::get<bool>(a));
                                   }});
    }
    TypeRegistry::Register<NodeBehaviour, Object>("NodeBehaviour");
    TypeRegistry::Register<DataAsset, Object>("DataAsset");
    TypeRegistry::Register<NodeTemplate, DataAsset>("NodeTemplate");
    TypeRegistry::Register<Camera, NodeBehaviour>("Camera");
    TypeRegistry::Register<BoxCollider, NodeBehaviour>("BoxCollider");
}

}  // namespace dm
