// The Vorbis decoder's code: the desktop links it from the system's stb library, which the
// browser build cannot use, so it is compiled here.
#include <stb_vorbis.h>
