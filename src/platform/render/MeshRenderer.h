#pragma once
// Draws a primitive mesh at its node with a material.
#include <memory>

#include "platform/render/Material.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class MeshRenderer : public NodeBehaviour {
public:
    enum class Mesh { Cube = 0, Sphere = 1, Cylinder = 2, Plane = 3, Quad = 4, Prism = 5 };

    Mesh mesh = Mesh::Cube;
    Material* sharedMaterial = nullptr;  // the authored material, shared with other renderers
    bool castShadows = true;
    int sides = 6;  // for prisms

    static void Describe(TypeBuilder<MeshRenderer>& t);

    // This renderer's own material: a copy of the shared one made on first use, so changing it
    // (SetColor("_Color", ...)) changes this renderer alone.
    Material* GetMaterial();
    // What the renderer draws with: its own copy if one was made, else the shared material.
    const Material* ActiveMaterial() const { return own_ ? own_.get() : sharedMaterial; }

private:
    std::unique_ptr<Material> own_;
};

}  // namespace dm
