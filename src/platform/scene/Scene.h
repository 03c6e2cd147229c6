#pragma once
// A loaded scene: a name and the root nodes it owns.
#include <memory>
#include <string>
#include <vector>

namespace dm {

class SceneNode;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return name_; }
    std::size_t RootCount() const { return roots_.size(); }
    SceneNode* Root(std::size_t i) const { return roots_[i].get(); }
    std::vector<SceneNode*> Roots() const;

private:
    friend class SceneNode;
    friend class World;
    std::string name_;
    std::vector<std::unique_ptr<SceneNode>> roots_;
};

}  // namespace dm
