#pragma once
// GL copies of textures, made on first use and again when a texture's pixels change (its
// version). Pixels are premultiplied by their alpha on upload, so filtering never darkens
// transparent edges and every blend mode works from the same shader.
#include <map>

#include <epoxy/gl.h>

#include "platform/Object.h"

namespace dm {

class Texture;

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture of `texture`; null draws in plain white.
    GLuint Get(const Texture* texture);
    GLuint White() const { return white_; }
    // A soft round dot for particles without a texture.
    GLuint Dot() const { return dot_; }

private:
    struct Entry {
        GLuint id = 0;
        int version = -1;
    };
    std::map<ObjectId, Entry> entries_;
    GLuint white_ = 0;
    GLuint dot_ = 0;
};

}  // namespace dm
