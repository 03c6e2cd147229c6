#include "platform/scene/NodeCopy.h"

#include <utility>
#include <vector>

#include "platform/object/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
using Copied = std::vector<std::pair<const NodeBehaviour*, NodeBehaviour*>>;

// Nodes and behaviours first, in build order; fields once every copy exists.
SceneNode* CopyTree(const SceneNode& source, SceneNode* parent, Scene* scene, CopyMap& map, Copied& copied) {
    SceneNode* node = World::Get().CreateNode(source.Name(), parent, scene);
    map.Add(source, *node);
    node->SetTag(source.Tag());
    node->SetLayer(source.Layer());
    if (!source.ActiveSelf()) node->SetActive(false);
    node->SetLocalPosition(source.LocalPosition());
    node->SetLocalRotation(source.LocalRotation());
    node->SetLocalScale(source.LocalScale());
    node->Reserve(source.ChildCount(), source.Components().size());
    for (const auto& c : source.Components()) {
        NodeBehaviour* b = node->AddComponent(c->Type());
        if (!b) continue;
        map.Add(*c, *b);
        if (!c->Enabled()) b->SetEnabled(false);
        copied.emplace_back(c.get(), b);
    }
    for (std::size_t i = 0; i < source.ChildCount(); ++i) CopyTree(*source.Child(i), node, scene, map, copied);
    return node;
}
}  // namespace

std::vector<SceneNode*> CopyNodes(const Scene& dormant, SceneNode* parent, Scene* scene) {
    CopyMap map;
    Copied copied;
    std::vector<SceneNode*> roots;
    for (std::size_t i = 0; i < dormant.RootCount(); ++i)
        roots.push_back(CopyTree(*dormant.Root(i), parent, scene, map, copied));
    for (auto [from, to] : copied)
        for (const TypeInfo* t = &from->Type(); t; t = t->base)
            for (const FieldInfo& f : t->fields) f.copy(*to, *from, map);
    return roots;
}

}  // namespace dm
