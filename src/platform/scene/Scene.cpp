/*
 * Gives a scene its name and lists its root nodes.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/NodeCopy.h"
#include "platform/scene/SceneNode.h"

namespace dm {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Runs before roots_ is destroyed, so the nodes still exist.
Scene::~Scene() { ForgetDormantScene(*this); }

std::vector<SceneNode*> Scene::Roots() const {
    std::vector<SceneNode*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace dm
