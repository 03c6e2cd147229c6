/*
 * Opens the window with the first OpenGL context that works, checks that its version is enough,
 * and sets multisampling and vsync. Open goes in a fixed order: load SDL, start its video part,
 * make window and context, make the context current, then ask it what it is. A failure at any step
 * returns null with a message, and the destructor undoes whatever had been made by then. The
 * remaining methods pass calls on to SDL for the open window.
 */
#include "platform/sdl/SdlWindow.h"

#include <epoxy/gl.h>

#include "platform/sdl/SdlLibrary.h"

namespace dm {
namespace {
const char* kHowToRunHeadless = "run deckmarch --headless to play without a window";

struct ContextKind {
    int profile, major, minor;
    bool es;
};

// Tries each kind of context in turn, with multisampling first when asked.
SDL_GLContext CreateContext(const SdlLibrary& sdl, SDL_Window*& window, const WindowSettings& s, Uint32 flags,
                            bool& es) {
    // With multisampling wanted, the tries are ES 3.0 with 4 samples, core 3.3 with 4 samples,
    // then both again without; with it off, only the last two.
    const ContextKind kinds[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}, {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}};
    for (bool msaa : {true, false}) {
        if (msaa && s.multisample == WindowSettings::Multisample::Off) continue;
        for (const auto& k : kinds) {
            // Attributes outlast a try, so each starts from SDL's defaults.
            sdl.SDL_GL_ResetAttributes();
            sdl.SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, k.profile);
            sdl.SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, k.major);
            sdl.SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.minor);
            sdl.SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            sdl.SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            sdl.SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
            sdl.SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
            sdl.SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
            sdl.SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
            sdl.SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
            sdl.SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? 4 : 0);
            // The pixel format is fixed when the window is made, so each try gets a new window.
            if (window) sdl.SDL_DestroyWindow(window);
            window = sdl.SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                      s.height, flags);
            // No window at all ends the search, as opposed to a window without a context, which
            // moves on to the next kind.
            if (!window) return nullptr;
            if (SDL_GLContext c = sdl.SDL_GL_CreateContext(window)) {
                es = k.es;
                return c;
            }
        }
    }
    // `window` still holds the last try's window here; Open tells the two failures apart by it,
    // and its owner destroys it.
    return nullptr;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& s, std::string& error) {
    const SdlLibrary* library = LoadSdl(error);
    if (!library) {
        error = "no window can be opened: " + error + "; " + kHowToRunHeadless;
        return nullptr;
    }
    const SdlLibrary& sdl = *library;
    if (sdl.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display could be opened (") + sdl.SDL_GetError() + "); " + kHowToRunHeadless;
        return nullptr;
    }
    // Made only once the video part has started, because the destructor shuts that part down; the
    // returns above have nothing to undo.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    w->context_ = CreateContext(sdl, w->window_, s, flags, w->es_);
    if (!w->window_) {
        error = std::string("no window could be opened (") + sdl.SDL_GetError() + "); " + kHowToRunHeadless;
        return nullptr;
    }
    if (!w->context_) {
        error = std::string("no OpenGL ES 3.0 or OpenGL 3.3 context could be made (") + sdl.SDL_GetError() + "); " +
                kHowToRunHeadless;
        return nullptr;
    }
    // The version and string queries below need a current context.
    sdl.SDL_GL_MakeCurrent(w->window_, w->context_);
    int version = epoxy_gl_version();
    // epoxy gives ten times the major version plus the minor: 3.2 is 32, enough for ES but not for
    // desktop OpenGL.
    bool enough = w->es_ ? version >= 30 : version >= 33;
    const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->description_ = std::string(v ? v : "unknown OpenGL") + " (" + (r ? r : "unknown renderer") + ")";
    if (!enough) {
        error = "the renderer needs OpenGL ES 3.0 or OpenGL 3.3, and this machine offers " + w->description_ + "; " +
                kHowToRunHeadless;
        return nullptr;
    }
    int samples = 0;
    sdl.SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    // Whether the renderer is software shows only in the description, so it takes a finished
    // context to find out. The pixel format cannot change afterwards, so the window is torn down
    // first and opened anew. With multisampling Off this branch is not taken again, so it recurses
    // once at most.
    if (samples > 0 && s.multisample == WindowSettings::Multisample::UnlessSoftware && w->IsSoftware()) {
        WindowSettings plain = s;
        plain.multisample = WindowSettings::Multisample::Off;
        w.reset();
        return Open(plain, error);
    }
    // -1 asks for adaptive vsync, which swaps a late frame at once; where that is refused, plain
    // vsync is used.
    if (s.vsync && sdl.SDL_GL_SetSwapInterval(-1) != 0) sdl.SDL_GL_SetSwapInterval(1);
    if (!s.vsync) sdl.SDL_GL_SetSwapInterval(0);
    return w;
}

// Also runs for a half-opened window, hence the null checks. The context goes before its window,
// and the last call balances the SDL_InitSubSystem in Open.
SdlWindow::~SdlWindow() {
    if (context_) Sdl().SDL_GL_DeleteContext(context_);
    if (window_) Sdl().SDL_DestroyWindow(window_);
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::IsSoftware() const {
    // Matched against the renderer name inside description_, so the answer is false until Open has
    // filled it in.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (description_.find(name) != std::string::npos) return true;
    return false;
}

void SdlWindow::WindowSize(int& w, int& h) const { Sdl().SDL_GetWindowSize(window_, &w, &h); }
void SdlWindow::DrawableSize(int& w, int& h) const { Sdl().SDL_GL_GetDrawableSize(window_, &w, &h); }

std::string SdlWindow::VideoDriver() const {
    const char* d = Sdl().SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

void SdlWindow::Swap() { Sdl().SDL_GL_SwapWindow(window_); }

}  // namespace dm
