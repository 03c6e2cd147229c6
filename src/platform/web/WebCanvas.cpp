/*
 * Opens a WebGL 2 context on the page's canvas and keeps its drawing buffer matched to the size
 * the page shows. The name from RendererName goes into Open because multisampling is fixed when a
 * context is created and cannot be changed later. The size getters report what the last
 * FollowPageSize measured, so it has to be called again before a frame relies on them.
 */
#include "platform/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/Gl.h"

EM_JS(void, WebGlRendererName, (char* out, int size), {
    var gl = document.createElement("canvas").getContext("webgl2");
    var name = "";
    if (gl) {
        var info = gl.getExtension("WEBGL_debug_renderer_info");
        // The plain RENDERER string may be a masked, general one that would hide a software
        // renderer from IsSoftware.
        name = gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
        // Browsers limit how many contexts may live at once, so this one is given up now, not at
        // some later garbage collection.
        var lose = gl.getExtension("WEBGL_lose_context");
        if (lose) lose.loseContext();
    }
    stringToUTF8(name, out, size);
});

namespace dm {
namespace {
// Rasterised by the processor: 4x multisampling would double the cost of a frame there, so the
// game goes without it, as on the desktop.
bool IsSoftware(const std::string& renderer) {
    for (const char* s : {"SwiftShader", "llvmpipe", "softpipe", "Software"})
        if (renderer.find(s) != std::string::npos) return true;
    // An empty name ends here too, so an unnamed renderer gets multisampling.
    return false;
}
}  // namespace

std::string WebCanvas::RendererName() {
    char renderer[256] = "";
    WebGlRendererName(renderer, sizeof renderer);
    return renderer;
}

std::unique_ptr<WebCanvas> WebCanvas::Open(const char* selector, const std::string& renderer, std::string& error) {
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    a.majorVersion = 2;
    a.minorVersion = 0;
    a.alpha = EM_FALSE;
    a.depth = EM_TRUE;
    a.stencil = EM_FALSE;
    a.antialias = IsSoftware(renderer) ? EM_FALSE : EM_TRUE;
    // The renderer uses WebGL 2 alone; turning every extension on would hold the page a while.
    a.enableExtensionsByDefault = EM_FALSE;
    std::unique_ptr<WebCanvas> c(new WebCanvas());
    c->selector_ = selector;
    c->context_ = emscripten_webgl_create_context(selector, &a);
    // Failure is zero or a negative code; the destructor of `c` skips such a handle.
    if (c->context_ <= 0) {
        error = "this browser offers no WebGL 2 on the page's canvas";
        return nullptr;
    }
    // glGetString below asks the current context.
    emscripten_webgl_make_context_current(c->context_);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    c->description_ = std::string(version ? version : "WebGL 2") + " on " + (renderer.empty() ? "an unnamed renderer" : renderer) +
                      (a.antialias ? "" : ", without multisampling");
    c->FollowPageSize();
    return c;
}

WebCanvas::~WebCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::FollowPageSize() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(selector_, &w, &h);
    const double ratio = emscripten_get_device_pixel_ratio();
    // 390.5 CSS pixels at a ratio of 2 give 781; a canvas with no size still gets 1 pixel.
    const int pw = std::max(1, int(std::lround(w * ratio)));
    const int ph = std::max(1, int(std::lround(h * ratio)));
    cssW_ = w;
    cssH_ = h;
    // Setting a canvas's size clears it even when the size is the same, so an unchanged one is
    // left alone.
    if (pw == pixelW_ && ph == pixelH_) return false;
    pixelW_ = pw;
    pixelH_ = ph;
    emscripten_set_canvas_element_size(selector_, pw, ph);
    return true;
}

}  // namespace dm
