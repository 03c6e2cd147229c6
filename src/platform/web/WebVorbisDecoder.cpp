// The browser build has no Ogg Vorbis decoder: the desktop's is libvorbisfile, a system library
// with no WebAssembly build here. Every shipped sound is a WAV file, so the game loses nothing;
// an Ogg file is reported as a broken asset, as any sound that cannot be read.
#include "platform/audio/detail/VorbisDecoder.h"

namespace dm {

std::optional<PcmData> DecodeVorbis(std::span<const std::uint8_t>, std::string& reason) {
    reason = "Ogg Vorbis sounds are not played in the browser; use WAV";
    return std::nullopt;
}

}  // namespace dm
