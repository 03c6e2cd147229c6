/*
 * Turns pictures into GL textures and hands out the texture, coordinates and tint a quad needs. Of
 * picks between a copied frame, the atlas's white and a full upload through Get, which uploads
 * again only when the version differs. Get, CopyFrame and ForgetDestroyed share one map keyed by
 * instance id. Construction and destruction make GL calls too, so both need a current context.
 */
#include "platform/gl/GlTextureCache.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace dm {
namespace {
void Upload(GLuint id, int w, int h, const std::uint8_t* rgba, bool mipmaps) {
    std::vector<std::uint8_t> p(rgba, rgba + static_cast<std::size_t>(w) * h * 4);
    // Adding 127 before the division rounds to nearest: red 200 at alpha 128 gives (25600 + 127) /
    // 255 = 100. Alpha itself stays as it was.
    for (std::size_t i = 0; i < p.size(); i += 4)
        for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * p[i + 3] + 127) / 255);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows come from the top; GL's first row is v = 0, so texture coordinates put v = 0 at the
    // top of a picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default minifying filter expects mipmaps, so a texture without them must be given
    // GL_LINEAR or it is incomplete and does not sample properly.
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

GLuint Make(int w, int h, const std::uint8_t* rgba, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    Upload(id, w, h, rgba, mipmaps);
    return id;
}
}  // namespace

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Make(1, 1, white, false);
    Vec4 w = atlas_.Pin(4, 4, std::vector<std::uint8_t>(16, 255));
    // Pin returns min in x, y and max in z, w. Using the centre for both uvMin and uvMax makes Uv
    // give that one point for every input, well away from the edges of the white patch.
    Vec2 centre((w.x + w.z) * 0.5f, (w.y + w.w) * 0.5f);
    plain_ = {atlas_.Texture(), centre, centre, {1, 1, 1, 1}};
    const int n = 64;
    std::vector<std::uint8_t> dot(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres map to -1..1, so the dot is symmetric: x = 0 gives about -0.984 and x
            // = 63 about 0.984.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            // Coverage falls from the centre to zero at the rim: r = 0.5 gives 84. The test for r
            // >= 1 also keeps pow from a negative base, which would give NaN in the corners.
            dot[static_cast<std::size_t>(y * n + x)] = static_cast<std::uint8_t>((r >= 1 ? 0 : std::pow(1 - r, 1.6f)) * 255 + 0.5f);
        }
    Vec4 d = atlas_.Pin(n, n, dot);
    dot_ = {atlas_.Texture(), {d.x, d.y}, {d.z, d.w}, {1, 1, 1, 1}};
}

// The order of the tests matters: a copied frame has no pixels, so it must be looked up before the
// test that turns pixel-less textures into plain white. Its v runs from 1 to 0 because its rows
// start at the bottom.
GlTextureCache::Region GlTextureCache::Of(const Texture* t) {
    if (t && t->pixels.empty())
        if (auto it = entries_.find(t->GetInstanceID()); it != entries_.end() && it->second.frame)
            return {it->second.id, {0, 1}, {1, 0}, {1, 1, 1, 1}};
    if (!t || t->pixels.size() < 4) return plain_;
    // A single-pixel picture becomes a tint on the atlas's white, so it needs no texture of its
    // own and does not end a batch.
    if (t->width == 1 && t->height == 1) {
        Region r = plain_;
        r.tint = {t->pixels[0] / 255.0f, t->pixels[1] / 255.0f, t->pixels[2] / 255.0f, t->pixels[3] / 255.0f};
        return r;
    }
    return {Get(t), {0, 0}, {1, 1}, {1, 1, 1, 1}};
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

bool GlTextureCache::CopyFrame(const Texture& picture) {
    // Errors left by earlier GL calls are drained first, so the check after the copy reports on
    // the copy alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    Entry& e = entries_[picture.GetInstanceID()];
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    // RGB: a default framebuffer may have no alpha to copy, and the frame is opaque.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, picture.width, picture.height, 0);
    if (glGetError() != GL_NO_ERROR) {
        // The GL name is deleted before the erase, because e refers into the map and dangles
        // afterwards.
        glDeleteTextures(1, &e.id);
        entries_.erase(picture.GetInstanceID());
        return false;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    e.version = picture.version;
    e.frame = true;
    return true;
}

// Works from the ids alone, so no pointer to a destroyed texture is ever followed.
void GlTextureCache::ForgetDestroyed() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (Object::IsLive(it->first)) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = entries_.erase(it);
    }
}

GLuint GlTextureCache::Get(const Texture* t) {
    if (!t || t->width <= 0 || t->height <= 0 ||
        t->pixels.size() < static_cast<std::size_t>(t->width) * t->height * 4)
        return white_;
    Entry& e = entries_[t->GetInstanceID()];
    if (e.id && e.version == t->version) return e.id;
    // A changed picture is uploaded into the GL name it already has, so an id handed out earlier
    // stays valid.
    if (!e.id) glGenTextures(1, &e.id);
    // A placeholder stays sharp so it reads as a checkerboard at any size.
    Upload(e.id, t->width, t->height, t->pixels.data(), !t->IsPlaceholder());
    // Upload sets linear filters and leaves the texture bound, so these overrides must come after
    // it.
    if (t->IsPlaceholder()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    e.version = t->version;
    return e.id;
}

}  // namespace dm
