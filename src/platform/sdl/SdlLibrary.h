#pragma once
// The SDL2 functions the window and its input call, loaded from libSDL2-2.0.so.0 when the first
// window opens rather than linked, so a run without a window maps neither SDL nor the display,
// sound and input libraries it brings. Each is typed from SDL's own header; calls read
// Sdl().SDL_PollEvent(&event). A function used anywhere in the window's code belongs in this list.
#include <string>

#include <SDL.h>

namespace dm {

#define DM_SDL_FUNCTIONS(X)                                                                                  \
    X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_GetCurrentVideoDriver)                   \
    X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_GetWindowSize)                                             \
    X(SDL_GL_ResetAttributes) X(SDL_GL_SetAttribute) X(SDL_GL_GetAttribute) X(SDL_GL_CreateContext)           \
    X(SDL_GL_DeleteContext) X(SDL_GL_MakeCurrent) X(SDL_GL_SetSwapInterval) X(SDL_GL_GetDrawableSize)         \
    X(SDL_GL_SwapWindow)                                                                                       \
    X(SDL_PollEvent) X(SDL_PushEvent) X(SDL_GetMouseState) X(SDL_GetKeyName) X(SDL_GetKeyFromName)            \
    X(SDL_GetPerformanceCounter) X(SDL_GetPerformanceFrequency)

struct SdlLibrary {
#define DM_SDL_POINTER(name) decltype(&::name) name = nullptr;
    DM_SDL_FUNCTIONS(DM_SDL_POINTER)
#undef DM_SDL_POINTER
};

// Loads SDL once for the process; null, with `error` naming the library and any function it
// lacks, when it cannot be used.
const SdlLibrary* LoadSdl(std::string& error);
// The loaded functions, loading them first if need be; throws std::runtime_error with LoadSdl's
// message when they cannot be had (a window that opened has them).
const SdlLibrary& Sdl();

}  // namespace dm
