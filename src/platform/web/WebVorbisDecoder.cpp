// The browser build decodes Ogg Vorbis with stb_vorbis: libvorbisfile, the desktop's decoder, is a
// system library with no WebAssembly build here. The browser reads only the Ogg files the web
// build encodes from the shipped WAV files; hand-made files are met on the desktop (and by
// --validate), where libvorbisfile reads them.
#include "platform/audio/detail/VorbisDecoder.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

#include <iterator>

namespace dm {

std::optional<PcmData> DecodeVorbis(std::span<const std::uint8_t> bytes, std::string& reason) {
    int error = 0;
    stb_vorbis* file = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr);
    if (!file) {
        reason = "not a valid Ogg Vorbis stream";
        return std::nullopt;
    }
    struct Closer {
        stb_vorbis* f;
        ~Closer() { stb_vorbis_close(f); }
    } closer{file};

    const stb_vorbis_info info = stb_vorbis_get_info(file);
    reason = PcmFormatFault(info.channels, info.sample_rate);
    if (!reason.empty()) return std::nullopt;
    PcmData out;
    out.channels = info.channels;
    out.sampleRate = int(info.sample_rate);
    // As on the desktop, the sound grows as it is read, up to the longest one kept in memory.
    const std::size_t maxSamples = std::size_t(kMaxSeconds) * std::size_t(out.sampleRate) * std::size_t(out.channels);
    short buffer[8192];
    while (true) {
        const int frames = stb_vorbis_get_frame_short_interleaved(file, out.channels, buffer, int(std::size(buffer)));
        if (frames <= 0) break;
        const std::size_t samples = std::size_t(frames) * std::size_t(out.channels);
        if (out.samples.size() + samples > maxSamples) {
            reason = "longer than " + std::to_string(kMaxSeconds) + " seconds";
            return std::nullopt;
        }
        out.samples.insert(out.samples.end(), buffer, buffer + samples);
    }
    if (out.samples.empty()) {
        reason = "no samples";
        return std::nullopt;
    }
    return out;
}

}  // namespace dm
