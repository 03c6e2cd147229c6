#pragma once
// Draws mesh renderers with their materials: colour "_Color" times the texture, emission, and
// simple diffuse lighting from up to eight lights (directional along their node's forward, or
// point lights fading to nothing at their range) over a soft sky-and-ground ambient.
#include <map>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/gl/Gl.h"
#include "platform/render/MeshRenderer.h"
#include "platform/gl/GlShader.h"

namespace dm {

class GlTextureCache;
class Light;

class MeshDrawer {
public:
    MeshDrawer() = default;
    ~MeshDrawer();
    MeshDrawer(const MeshDrawer&) = delete;
    MeshDrawer& operator=(const MeshDrawer&) = delete;

    bool Init(bool es, std::string& error);
    // Per camera: its matrices and position, and the scene's lights.
    void Begin(const Mat4& viewProjection, const Vec3& cameraPosition, const std::vector<Light*>& lights);
    // Draws renderers in order, those of one shape and material in a single instanced call.
    void Draw(const std::vector<const MeshRenderer*>& renderers, GlTextureCache& textures);
    int DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

    static constexpr int kMaxLights = 8;

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    const GpuMesh& MeshFor(MeshRenderer::Mesh shape, int sides);

    GlShader shader_;
    struct Instance {
        Mat4 model;
        glm::mat3 normal;
    };
    GLint color_ = -1, emission_ = -1, lit_ = -1;
    GLuint instances_ = 0;
    std::vector<Instance> instanceData_;
    std::map<std::pair<int, int>, GpuMesh> meshes_;
    int drawCalls_ = 0;
};

}  // namespace dm
