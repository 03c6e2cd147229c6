/*
 * Collects textured quads and draws as many as possible in one call. Quad queues corners and
 * flushes first when the texture changes or the batch is full; a change of blend does not flush,
 * as the mode travels with each vertex. Begin flushes before switching camera. The last quads wait
 * until something calls Flush, and their texture must keep its contents until then.
 */
#include "platform/gl/QuadBatch.h"

#include <cstdint>
#include <cstddef>

namespace dm {
namespace {
constexpr int kMaxQuads = 16384;  // 65536 vertices: 16-bit indices

// The mode arrives as a float and is rounded to an integer; `flat` passes it on without
// interpolation.
const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_mode;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
flat out int v_mode;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_mode = int(a_mode + 0.5);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// One blend function serves both modes, since the target is scaled by one minus the output alpha.
// Red 1 at alpha 0.5 over 0.4 gives 0.5 + 0.2 = 0.7 normally, but 0.5 + 0.4 = 0.9 when additive
// sets alpha to 0. A coverage texture has only a red channel, which is spread to all four as
// premultiplied white. Colours may exceed 1 to brighten, while alpha stops at 1.
const char* kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
flat in int v_mode;
uniform sampler2D u_texture;
uniform bool u_coverage;
out vec4 o_color;
void main() {
    vec4 c = clamp(v_color, 0.0, 8.0);
    vec4 t = texture(u_texture, v_uv);
    if (u_coverage) t = t.rrrr;
    o_color = t * vec4(c.rgb * c.a, min(c.a, 1.0));
    if (v_mode == 1) o_color.a = 0.0;  // additive: adds its colour, hides nothing
}
)";
}  // namespace

QuadBatch::~QuadBatch() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool QuadBatch::Init(bool es, std::string& error) {
    if (!shader_.Build("quads", kVertex, kFragment, es, error)) return false;
    viewProjection_ = shader_.Uniform("u_viewProjection");
    coverage_ = shader_.Uniform("u_coverage");
    shader_.Use();
    shader_.Set(shader_.Uniform("u_texture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        // The last quad starts at 65532 and ends at 65535, the highest value 16 bits can hold, so
        // kMaxQuads cannot grow without wider indices.
        auto b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(), {b, std::uint16_t(b + 1), std::uint16_t(b + 2), b, std::uint16_t(b + 2),
                                       std::uint16_t(b + 3)});
    }
    // Bound while vao_ is bound, so the vertex array remembers it and Flush need not bind it
    // again. The indices never change, because each quad uses the same pattern of two triangles.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, mode)));
    glBindVertexArray(0);
    vertices_.reserve(4 * 1024);
    return true;
}

void QuadBatch::Begin(const Mat4& viewProjection) {
    // Queued quads belong to the previous camera and must be drawn before its matrix is replaced.
    Flush();
    current_ = viewProjection;
}

void QuadBatch::Quad(GLuint texture, BlendKind blend, const BatchVertex (&corners)[4]) {
    // Checked before adding, so a batch holds at most 65536 vertices. The texture is compared only
    // when quads are waiting; an empty batch simply adopts the new one.
    if (!vertices_.empty() && (texture != texture_ || vertices_.size() >= 4 * kMaxQuads)) Flush();
    texture_ = texture;
    float mode = blend == BlendKind::Additive ? 1.0f : 0.0f;
    for (const BatchVertex& c : corners) {
        vertices_.push_back(c);
        // Overwrites whatever mode the caller's corner carried; the blend argument decides.
        vertices_.back().mode = mode;
    }
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    shader_.Use();
    shader_.Set(viewProjection_, current_);
    // Tells the shader to read the glyph atlas style of texture, red only, when this batch uses
    // the coverage texture.
    shader_.Set(coverage_, texture_ == coverageTexture_ ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDisable(GL_CULL_FACE);  // bands and billboards may face either way
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A new store each time, so the driver need not wait for the draws still reading the last.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // Four vertices become six indices: 3 quads are 12 vertices and 18 indices, read from the
    // start of the fixed index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace dm
