/*
 * Hands the raw input bytes to the WAV decoder and discards what it returns.
 */
#include "platform/audio/detail/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    dm::DecodeWav({data, size}, reason);
    return 0;
}
