/*
 * Decodes a whole in-memory Ogg Vorbis stream with one stb_vorbis call, copies the samples into
 * PcmData, and turns each failure into an empty result with a reason.
 */
#include "platform/audio/VorbisDecoder.h"

#include <cstdlib>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace dm {

std::optional<PcmData> DecodeVorbis(std::span<const std::uint8_t> bytes, std::string& reason) {
    // stb_vorbis takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
        reason = "file too large";
        return std::nullopt;
    }
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) {
        std::free(decoded);
        reason = "not a valid Ogg Vorbis stream";
        return std::nullopt;
    }
    PcmData out;
    out.channels = channels;
    out.sampleRate = rate;
    out.samples.assign(decoded, decoded + std::size_t(frames) * std::size_t(channels));
    // The library allocated this buffer with malloc; freeing it before the checks below covers
    // their early returns too.
    std::free(decoded);
    if (channels < 1 || channels > 2) {
        reason = std::to_string(channels) + " channels; only mono and stereo sounds can be played";
        return std::nullopt;
    }
    if (frames == 0) {
        reason = "no samples";
        return std::nullopt;
    }
    return out;
}

}  // namespace dm
