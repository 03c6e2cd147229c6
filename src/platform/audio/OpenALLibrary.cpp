/*
 * Binds the OpenAL functions once per process and keeps the outcome, which LoadOpenAL reports
 * through `error` and Al insists on.
 */
#include "platform/audio/OpenALLibrary.h"

#include "platform/base/SharedLibrary.h"

namespace dm {
namespace {

LoadedFunctions<OpenALLibrary> BindOpenAL() {
    LoadedFunctions<OpenALLibrary> loaded;
    OpenALLibrary functions;
#ifdef __EMSCRIPTEN__
#define DM_OPENAL_TAKE(name) functions.name = &::name;
    DM_OPENAL_FUNCTIONS(DM_OPENAL_TAKE)
#undef DM_OPENAL_TAKE
#else
    SharedLibrary library;
    if (!library.Open("libopenal.so.1", loaded.error)) return loaded;
// The first name not found returns before `loaded.functions` is assigned, so a half-filled table
// is never handed out.
#define DM_OPENAL_FIND(name) \
    if (!library.Find(#name, functions.name, loaded.error)) return loaded;
    DM_OPENAL_FUNCTIONS(DM_OPENAL_FIND)
#undef DM_OPENAL_FIND
#endif
    loaded.functions = functions;
    return loaded;
}

const LoadedFunctions<OpenALLibrary>& OpenALFunctions() {
    // A failed load is kept too: later calls get the same result without another try.
    static const LoadedFunctions<OpenALLibrary> loaded = BindOpenAL();
    return loaded;
}

}  // namespace

const OpenALLibrary* LoadOpenAL(std::string& error) { return OpenALFunctions().Get(error); }

const OpenALLibrary& Al() { return OpenALFunctions().Require(); }

}  // namespace dm
