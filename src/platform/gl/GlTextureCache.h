#pragma once
// GL copies of textures, made on first use and again when a texture's pixels change (its
// version). Pixels are premultiplied by their alpha on upload, so filtering never darkens
// transparent edges and every blend mode works from the same shader. It also owns the glyph
// atlas, which holds plain white and the particle dot too: plain colours, particles and texts
// then share one texture and draw together.
#include <map>

#include "platform/base/Math.h"
#include "platform/gl/Gl.h"
#include "platform/object/Object.h"
#include "platform/gl/GlyphAtlas.h"

namespace dm {

class Texture;

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Where a picture is: a texture, the part of it to use (texture coordinates, v = 0 at the
    // top) and a colour to multiply by.
    struct Region {
        GLuint texture;
        Vec2 uvMin, uvMax;
        Rgba tint;
        Vec2 Uv(Vec2 uv) const { return uvMin + (uvMax - uvMin) * uv; }
    };
    // A texture's region; a missing texture is plain white, a single pixel its colour.
    Region Of(const Texture* texture);
    // The GL texture of a picture (meshes sample whole textures; null is white).
    GLuint Get(const Texture* texture);
    // A soft round dot for particles without a texture.
    Region Dot() const { return dot_; }
    GlyphAtlas& Atlas() { return atlas_; }
    // Frees the GL copies of textures that are gone (a kept frame is the window's size).
    void ForgetDestroyed();
    // Makes the GL copy of `picture` from the frame drawn so far (its width and height, from the
    // bottom left); the texture itself needs no pixels. False, keeping nothing, where the GL
    // refuses the copy.
    bool CopyFrame(const Texture& picture);

private:
    struct Entry {
        GLuint id = 0;
        int version = -1;
        bool frame = false;  // copied from the framebuffer: rows from the bottom
    };
    std::map<ObjectId, Entry> entries_;
    GLuint white_ = 0;
    GlyphAtlas atlas_;
    Region plain_{}, dot_{};
};

}  // namespace dm
