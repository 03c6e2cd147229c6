/*
 * Feeds the raw input bytes straight to the Vorbis decoder and ignores the outcome.
 */
#include "platform/audio/detail/VorbisDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    dm::DecodeVorbis({data, size}, reason);
    return 0;
}
