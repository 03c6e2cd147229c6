#include "platform/audio/detail/VorbisDecoder.h"

#include "platform/audio/detail/VorbisHeaders.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace dm {
namespace {

// libvorbisfile is the reference decoder and is fuzzed upstream; a hand-made or cut file gives
// an error from it, where smaller single-file decoders have crashed or allocated gigabytes.
// It reads the stream from memory through these callbacks.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto& m = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (m.bytes.size() - m.at) / size);
    std::memcpy(out, m.bytes.data() + m.at, n * size);
    m.at += n * size;
    return n;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<MemoryStream*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m.at) : ogg_int64_t(m.bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(m.bytes.size())) return -1;
    m.at = std::size_t(to);
    return 0;
}

long Tell(void* source) { return long(static_cast<MemoryStream*>(source)->at); }

}  // namespace

std::optional<PcmData> DecodeVorbis(std::span<const std::uint8_t> bytes, std::string& reason) {
    if (!CheckVorbisHeaders(bytes, reason)) return std::nullopt;
    MemoryStream stream{bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
        reason = "not a valid Ogg Vorbis stream";
        return std::nullopt;
    }
    struct Closer {
        OggVorbis_File& f;
        ~Closer() { ov_clear(&f); }
    } closer{file};

    const vorbis_info* info = ov_info(&file, -1);
    reason = info ? PcmFormatFault(info->channels, info->rate) : PcmFormatFault(0, 0);
    if (!reason.empty()) return std::nullopt;
    PcmData out;
    out.channels = info->channels;
    out.sampleRate = int(info->rate);
    // The length declared in the stream is not trusted for the buffer; the decoded sound grows
    // as it is read and stops at the longest sound the game keeps in memory.
    const std::size_t maxSamples = std::size_t(kMaxSeconds) * std::size_t(out.sampleRate) * std::size_t(out.channels);
    char buffer[8192];
    int section = 0;
    while (true) {
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            if (got == OV_HOLE) continue;  // a gap in the data: the decoder skips it
            reason = "the Ogg Vorbis stream is damaged";
            return std::nullopt;
        }
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != out.channels || now->rate != out.sampleRate) {
            reason = "the channels or the sample rate change within the sound";
            return std::nullopt;
        }
        const std::size_t samples = std::size_t(got) / 2;
        if (out.samples.size() + samples > maxSamples) {
            reason = "longer than " + std::to_string(kMaxSeconds) + " seconds";
            return std::nullopt;
        }
        const std::size_t first = out.samples.size();
        out.samples.resize(first + samples);
        std::memcpy(out.samples.data() + first, buffer, samples * 2);
    }
    if (out.samples.empty()) {
        reason = "no samples";
        return std::nullopt;
    }
    return out;
}

}  // namespace dm
