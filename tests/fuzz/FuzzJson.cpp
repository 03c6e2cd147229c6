// The game's own JSON reader against the library: every text the game's reading takes must be
// one the library takes, with the same value down to the kind of each number.
#include <cstdlib>
#include <string>

#include "SameJson.h"
#include "platform/base/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto read = dm::ParseJsonText(text, error);
    if (!read && error.find("nested deeper") != std::string::npos) return 0;  // never given to a parser
    const auto library = dm::LibraryJsonValue(text);
    if (bool(read) != bool(library) || (read && !dm::SameJsonValue(*read, *library))) std::abort();
    return 0;
}
