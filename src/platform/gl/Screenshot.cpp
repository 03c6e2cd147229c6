/*
 * Reads the framebuffer into a top-down RGBA picture and encodes it as a PNG in memory before
 * writing the file in one go.
 */
#include "platform/gl/Screenshot.h"

#include <algorithm>

#include "platform/base/OutputFile.h"
#include "platform/gl/Gl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace dm {

// Width and height are the framebuffer area in pixels from its bottom left corner.
Picture Screenshot::Read(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    p.rgba.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: with height 3, picture row 0
    // comes from read row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(height - 1 - y) * stride], stride, &p.rgba[static_cast<std::size_t>(y) * stride]);
    // The frame is opaque whatever blending left in its alpha.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

bool Screenshot::WritePng(const Picture& p, const std::string& file, std::string& error) {
    std::string png;
    // The encoder may deliver its output in several pieces, so each is appended to the string
    // passed as context.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // Empty pictures are refused before encoding; the last argument is the row length in bytes.
    if (p.width <= 0 || p.height <= 0 ||
        !stbi_write_png_to_func(append, &png, p.width, p.height, 4, p.rgba.data(), p.width * 4)) {
        error = "cannot make the screenshot " + file;
        return false;
    }
    // A full disk leaves the file as it was, not a cut picture.
    if (!WriteFileWhole(file, png, error)) {
        error = "screenshot: " + error;
        return false;
    }
    return true;
}

}  // namespace dm
