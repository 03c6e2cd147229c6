/*
 * Looks up the listed SDL functions on first use and keeps the outcome for the whole process; a
 * failure is kept as well, so loading is not tried again.
 */
#include "platform/sdl/SdlLibrary.h"

#include "platform/base/SharedLibrary.h"

namespace dm {
namespace {

LoadedFunctions<SdlLibrary> BindSdl() {
    LoadedFunctions<SdlLibrary> loaded;
    SharedLibrary library;
    SdlLibrary functions;
    if (!library.Open("libSDL2-2.0.so.0", loaded.error)) return loaded;
#define DM_SDL_FIND(name) \
    if (!library.Find(#name, functions.name, loaded.error)) return loaded;
    // Expands to one Find per function; the first failure returns before `functions` is stored, so
    // no half-filled table gets out.
    DM_SDL_FUNCTIONS(DM_SDL_FIND)
#undef DM_SDL_FIND
    loaded.functions = functions;
    return loaded;
}

const LoadedFunctions<SdlLibrary>& SdlFunctions() {
    static const LoadedFunctions<SdlLibrary> loaded = BindSdl();
    return loaded;
}

}  // namespace

const SdlLibrary* LoadSdl(std::string& error) { return SdlFunctions().Get(error); }

const SdlLibrary& Sdl() { return SdlFunctions().Require(); }

}  // namespace dm
