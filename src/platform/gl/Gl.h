#pragma once
// The OpenGL API the renderer calls: through libepoxy's loader on the desktop, the browser's
// WebGL 2 (OpenGL ES 3.0) in the web build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
