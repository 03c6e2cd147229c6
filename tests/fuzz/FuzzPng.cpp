/*
 * Decodes the raw input as a PNG; load errors go to a local list that is then dropped.
 */
#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<dm::LoadError> errors;
    dm::LoadContext quiet("art/fuzz.png", &errors);
    dm::Texture::DecodePng({reinterpret_cast<const char*>(data), size}, quiet);
    return 0;
}
