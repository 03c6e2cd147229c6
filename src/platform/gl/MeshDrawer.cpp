/*
 * Draws primitive shapes with instancing. Init builds the shader and the shared instance buffer
 * and must come before Draw, whose meshes tie their vertex arrays to that buffer. Begin then loads
 * camera and lights into the shader, where they stay for the Draw calls that follow. Draw groups
 * renderers, refills the instance buffer for each group, sets the material's state and issues one
 * call, with MeshFor building each shape's GL buffers on first use.
 */
#include "platform/gl/MeshDrawer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

#include "platform/render/Light.h"
#include "platform/scene/SceneNode.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/gl/PrimitiveMesh.h"

namespace dm {
namespace {
// A matrix attribute takes one location for each column: a_model fills 3 to 6 and a_normalMatrix 7
// to 9, which MeshFor must match when it sets the pointers.
const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;         // one per instance
layout(location = 7) in mat3 a_normalMatrix;  // one per instance
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = a_normalMatrix * a_normal;
    v_uv = a_uv;
    gl_Position = u_viewProjection * world;
}
)";

// Colours are premultiplied throughout: the tint is multiplied by its own alpha, and emission by
// the final alpha so that transparent parts do not glow. Point lights fade by the square of the
// remaining range: at distance 5 of range 10 that is 0.5 squared, or 0.25. The ambient runs from
// the ground colour at n.y = -1 to the sky colour at n.y = 1. The light arrays' length of 8 must
// stay equal to kMaxLights.
const char* kFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform int u_lit;
uniform vec3 u_camera;
uniform int u_lightCount;
uniform vec4 u_lightPosition[8];  // w = 0: a direction towards the light; w = 1: a position
uniform vec3 u_lightColor[8];     // colour times intensity
uniform float u_lightRange[8];
out vec4 o_color;
void main() {
    vec4 base = texture(u_texture, v_uv) * vec4(u_color.rgb * u_color.a, u_color.a);
    if (u_lit == 0) {
        o_color = base + vec4(u_emission * base.a, 0.0);
        return;
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(vec3(0.10, 0.09, 0.14), vec3(0.30, 0.33, 0.46), n.y * 0.5 + 0.5);
    for (int i = 0; i < u_lightCount; ++i) {
        vec3 l = u_lightPosition[i].xyz;
        float fade = 1.0;
        if (u_lightPosition[i].w > 0.5) {
            vec3 d = l - v_world;
            float distance = length(d);
            l = d / max(distance, 1e-4);
            float f = clamp(1.0 - distance / max(u_lightRange[i], 1e-4), 0.0, 1.0);
            fade = f * f;
        }
        light += u_lightColor[i] * max(dot(n, l), 0.0) * fade;
    }
    // A faint rim towards the sky keeps silhouettes readable against a dark background.
    vec3 v = normalize(u_camera - v_world);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.35;
    o_color = vec4(base.rgb * (light + rim * vec3(0.45, 0.5, 0.7)) + u_emission * base.a, base.a);
}
)";

// Planes and quads are open sheets seen from both sides, so their back faces are drawn, with the
// fragment shader turning the normal round. The other shapes are closed, and their back faces are
// hidden anyway.
bool Culled(MeshRenderer::Mesh m) { return m != MeshRenderer::Mesh::Plane && m != MeshRenderer::Mesh::Quad; }
}  // namespace

// Needs the GL context still current, since it deletes GL objects. If Init failed or never ran,
// instances_ is still 0 and its deletion is skipped.
MeshDrawer::~MeshDrawer() {
    if (instances_) glDeleteBuffers(1, &instances_);
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
}

bool MeshDrawer::Init(bool es, std::string& error) {
    if (!shader_.Build("lit meshes", kVertex, kFragment, es, error)) return false;
    glGenBuffers(1, &instances_);
    color_ = shader_.Uniform("u_color");
    emission_ = shader_.Uniform("u_emission");
    lit_ = shader_.Uniform("u_lit");
    shader_.Use();
    // The sampler reads texture unit 0, the unit Draw binds to; the setting is kept by the
    // program, so once is enough.
    shader_.Set(shader_.Uniform("u_texture"), 0);
    return true;
}

const MeshDrawer::GpuMesh& MeshDrawer::MeshFor(MeshRenderer::Mesh shape, int sides) {
    // Only prisms depend on the side count. Other shapes use 0, so cubes with different `sides`
    // values share one mesh, and a prism asking for 2 sides shares the 3-sided one.
    int s = shape == MeshRenderer::Mesh::Prism ? std::clamp(sides, 3, 64) : 0;
    GpuMesh& m = meshes_[{static_cast<int>(shape), s}];
    // A non-zero vao marks a mesh already built. The returned reference stays valid as more meshes
    // are added, because a map does not move its elements.
    if (m.vao) return m;
    PrimitiveMesh data = PrimitiveMesh::Build(shape, s);
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while m.vao is bound; Draw then
    // needs to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Per instance: the model matrix's four columns, then the normal matrix's three.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Each pointer call records the buffer bound at that moment, here instances_. Draw refills
    // that same buffer by name, so these pointers remain right for every group. For i = 5 the
    // location is 8 and the offset is one vec3 into the normal matrix, its second column.
    for (int i = 0; i < 7; ++i) {
        GLuint location = static_cast<GLuint>(3 + i);
        glEnableVertexAttribArray(location);
        std::size_t offset = i < 4 ? offsetof(Instance, model) + sizeof(Vec4) * static_cast<std::size_t>(i)
                                   : offsetof(Instance, normal) + sizeof(glm::vec3) * static_cast<std::size_t>(i - 4);
        glVertexAttribPointer(location, i < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(data.indices.size());
    return m;
}

void MeshDrawer::Begin(const Mat4& viewProjection, const Vec3& camera, const std::vector<Light*>& lights) {
    shader_.Use();
    shader_.Set(shader_.Uniform("u_viewProjection"), viewProjection);
    shader_.Set(shader_.Uniform("u_camera"), camera);
    // Lights past the first eight in the list are ignored.
    int count = std::min(static_cast<int>(lights.size()), kMaxLights);
    Vec4 positions[kMaxLights];
    Vec3 colors[kMaxLights];
    float ranges[kMaxLights];
    for (int i = 0; i < count; ++i) {
        const Light& l = *lights[static_cast<std::size_t>(i)];
        const SceneNode& n = *l.Node();
        // The shader wants the direction towards the light, hence the minus: a light facing (0,
        // -1, 0) is sent as (0, 1, 0) with w = 0.
        positions[i] = l.type == Light::Kind::Directional ? Vec4(-n.Forward(), 0) : Vec4(n.Position(), 1);
        colors[i] = Vec3(l.color.r, l.color.g, l.color.b) * l.intensity;
        ranges[i] = l.range;
    }
    shader_.Set(shader_.Uniform("u_lightCount"), count);
    // With no lights the arrays keep their old values, which the shader does not read because its
    // loop stops at u_lightCount.
    if (count > 0) {
        glUniform4fv(shader_.Uniform("u_lightPosition"), count, glm::value_ptr(positions[0]));
        glUniform3fv(shader_.Uniform("u_lightColor"), count, glm::value_ptr(colors[0]));
        glUniform1fv(shader_.Uniform("u_lightRange"), count, ranges);
    }
}

void MeshDrawer::Draw(const std::vector<const MeshRenderer*>& renderers, GlTextureCache& textures) {
    static const Material fallback;
    // Renderers of one shape and one material are drawn together, in the order first met.
    std::vector<std::vector<const MeshRenderer*>> groups;
    // Materials are compared by address, so two equal but separate materials make two groups,
    // while renderers without one share the fallback. Renderers A, B, A of two materials become
    // the groups A, A and B: the last one is drawn ahead of B.
    std::map<std::tuple<int, int, const Material*>, std::size_t> index;
    for (const MeshRenderer* r : renderers) {
        int sides = r->mesh == MeshRenderer::Mesh::Prism ? std::clamp(r->sides, 3, 64) : 0;
        auto key = std::make_tuple(static_cast<int>(r->mesh), sides, r->ActiveMaterial());
        auto [it, added] = index.emplace(key, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(r);
    }
    shader_.Use();
    for (auto& group : groups) {
        const MeshRenderer& first = *group.front();
        const Material& m = first.ActiveMaterial() ? *first.ActiveMaterial() : fallback;
        instanceData_.clear();
        for (const MeshRenderer* r : group) {
            Mat4 model = r->Node()->LocalToWorld();
            // The inverse transpose keeps normals perpendicular under uneven scale: stretching x
            // by 2 halves a normal's x part. The shader restores its length.
            instanceData_.push_back({model, glm::transpose(glm::inverse(glm::mat3(model)))});
        }
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(Instance)),
                     instanceData_.data(), GL_STREAM_DRAW);
        shader_.Set(color_, Vec4(m.color.r, m.color.g, m.color.b, m.color.a));
        shader_.Set(emission_, Vec3(m.emission.r, m.emission.g, m.emission.b));
        shader_.Set(lit_, m.lit ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.Get(m.texture));
        // Culling and blending are GL state that outlasts a draw, so each group sets both
        // explicitly rather than inheriting them from the group before or from the quad batch.
        if (Culled(first.mesh)) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        if (m.blend == Material::BlendMode::Opaque) glDisable(GL_BLEND);
        else {
            glEnable(GL_BLEND);
            // The source factor is GL_ONE in both modes because the shader's colour already
            // includes its alpha.
            if (m.blend == Material::BlendMode::Additive) glBlendFunc(GL_ONE, GL_ONE);
            else glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        // Comes before the vertex array is bound, since building a new mesh leaves vertex array 0
        // bound.
        const GpuMesh& mesh = MeshFor(first.mesh, first.sides);
        glBindVertexArray(mesh.vao);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instanceData_.size()));
        glBindVertexArray(0);
        ++drawCalls_;
    }
}

}  // namespace dm
