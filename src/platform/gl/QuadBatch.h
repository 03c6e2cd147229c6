#pragma once
// Collects textured, coloured quads (widgets, text, lines, particles, labels, GUI draws) and
// draws each run of quads that share a texture in one call. Additive quads are drawn with the
// same blend as the others (a premultiplied colour with zero alpha adds and hides nothing), so
// only a change of texture or of view ends a run; plain colours, particle dots and glyphs all
// come from one texture (see GlTextureCache::Region). Textures are premultiplied; colours are
// straight and may go above 1 to brighten. The glyph atlas holds coverage in its one red
// channel, which the shader spreads over all four (WebGL has no texture swizzles to do it).
#include <vector>

#include "platform/base/Math.h"
#include "platform/gl/Gl.h"
#include "platform/gl/GlShader.h"

namespace dm {

enum class BlendKind { Alpha, Additive };

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Rgba color;
    float mode = 0;  // set by the batch: 1 when additive
};

class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init(bool es, std::string& error);
    // The single-channel texture whose red is a premultiplied white's coverage (the glyph atlas).
    void SetCoverageTexture(GLuint texture) { coverageTexture_ = texture; }
    // Draws what is pending, then uses this view-projection for the quads that follow.
    void Begin(const Mat4& viewProjection);
    // Corners counter-clockwise from the bottom left on screen: bottom-left, bottom-right,
    // top-right, top-left.
    void Quad(GLuint texture, BlendKind blend, const BatchVertex (&corners)[4]);
    void Flush();
    int DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    GlShader shader_;
    GLint viewProjection_ = -1;
    GLint coverage_ = -1;
    GLuint coverageTexture_ = 0;
    Mat4 current_{1.0f};
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<BatchVertex> vertices_;
    GLuint texture_ = 0;
    int drawCalls_ = 0;
};

}  // namespace dm
