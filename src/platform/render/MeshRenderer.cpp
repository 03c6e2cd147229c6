/*
 * Registers the mesh fields and makes the renderer's own material on demand.
 */
#include "platform/render/MeshRenderer.h"

namespace dm {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::sharedMaterial)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("sides", &MeshRenderer::sides);
}

Material* MeshRenderer::GetMaterial() {
    // Copied once: later changes to sharedMaterial, even to another material, do not reach the
    // copy.
    if (!own_) {
        if (sharedMaterial) own_ = sharedMaterial->Clone();
        else own_ = std::make_unique<Material>();
    }
    return own_.get();
}

}  // namespace dm
