#pragma once
// Copies the nodes of a dormant scene (World::BuildDormant) into the world: a node for each
// node, a behaviour of the same type for each behaviour, with the same authored fields;
// references between the copied nodes and behaviours point at their copies, references out of
// them stay. The copies are made in the order a build makes them, so the result is what
// building the dormant scene's file again would give, without reading the file.
#include <vector>

#include "platform/scene/SceneNode.h"

namespace dm {

class Scene;

// Copies the roots of `dormant` under `parent`, or as roots of `scene`; returns the copies of
// the roots. Run it inside a build (World::BeginBuild/EndBuild): the copies' behaviours are
// created when the build ends.
std::vector<SceneNode*> CopyNodes(const Scene& dormant, SceneNode* parent, Scene* scene);

}  // namespace dm
