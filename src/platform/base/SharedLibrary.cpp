/*
 * Opens a library with dlopen and looks up its functions by name, turning failures into messages;
 * Open has to succeed before Address can find anything.
 */
#include "platform/base/SharedLibrary.h"

#include <dlfcn.h>

namespace dm {

bool SharedLibrary::Open(const std::string& soname, std::string& error) {
    soname_ = soname;
    // RTLD_NOW binds undefined functions here, so a missing one fails Open, not a later call.
    handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error = "the library " + soname + " could not be loaded (" + (why ? why : "no reason given") + ")";
        return false;
    }
    return true;
}

void* SharedLibrary::Address(const char* name, std::string& error) const {
    void* address = handle_ ? dlsym(handle_, name) : nullptr;
    if (!address) error = "the library " + soname_ + " has no function " + name;
    return address;
}

}  // namespace dm
