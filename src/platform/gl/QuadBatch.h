#pragma once
// Collects textured, coloured quads (widgets, text, lines, particles, labels, GUI draws) and
// draws each run of quads that share a texture in one call. Additive quads are drawn with the
// same blend as the others (a premultiplied colour with zero alpha adds and hides nothing), so
// only a change of texture or of view ends a run; plain colours, particle dots and glyphs all
// come from one texture (see GlTextureCache::Region). Textures are premultiplied; colours are
// straight and may go above 1 to brighten.
#include <vector>

#include <epoxy/gl.h>

#include "platform/base/Math.h"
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
    Mat4 current_{1.0f};
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<BatchVertex> vertices_;
    GLuint texture_ = 0;
    int drawCalls_ = 0;
};

}  // namespace dm
