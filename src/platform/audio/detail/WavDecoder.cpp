/*
 * Turns RIFF/WAVE bytes into interleaved 16-bit samples in two steps. ReadWavLayout walks the
 * chunk headers through a callback and settles the format, the data's place and the frame count;
 * DecodeWav runs it over memory, then converts sample by sample. ReadSample checks nothing itself:
 * it relies on the layout having accepted only the depths in SupportedDepth and a data chunk that
 * lies wholly within the file.
 */
#include "platform/audio/detail/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dm {
namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;

// Built byte by byte, low byte first, so neither the host's byte order nor the pointer's alignment
// matters.
std::uint32_t U16(const std::uint8_t* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

// Values beyond full scale are clamped before scaling, so 1.5 gives 32767 and -1.0 gives -32767.
std::int16_t FromFloat(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

std::int16_t ReadSample(const std::uint8_t* p, int format, int bits) {
    if (format == kFormatFloat) {
        if (bits == 32) {
            const std::uint32_t raw = U32(p);
            float f;
            std::memcpy(&f, &raw, sizeof f);
            return FromFloat(f);
        }
        const std::uint64_t raw = std::uint64_t(U32(p)) | std::uint64_t(U32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &raw, sizeof d);
        return FromFloat(d);
    }
    switch (bits) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        case 8: return static_cast<std::int16_t>((int(p[0]) - 128) * 256);
        case 16: return static_cast<std::int16_t>(U16(p));
        // Skips the lowest byte and keeps the top 16 bits.
        case 24: return static_cast<std::int16_t>(U16(p + 1));
        default: return static_cast<std::int16_t>(U16(p + 2));  // 32-bit: keep the top 16 bits
    }
}

bool SupportedDepth(int format, int bits) {
    if (format == kFormatPcm) return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (format == kFormatFloat) return bits == 32 || bits == 64;
    return false;
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(std::size_t size, const ReadBytesAt& read, std::string& reason) {
    const auto unreadable = [&reason] {
        reason = "the sound file cannot be read";
        return std::nullopt;
    };
    std::uint8_t riff[12];
    if (size >= 12 && !read(0, 12, riff)) return unreadable();
    if (size < 12 || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        reason = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    // The fields read of a fmt chunk: the plain format's 16 bytes, the extensible one's 40.
    std::uint8_t fmt[40] = {};
    bool hasFmt = false;
    std::uint32_t fmtSize = 0;
    std::optional<std::size_t> dataOffset;
    std::uint32_t dataSize = 0;
    std::size_t at = 12;
    // Needs a whole chunk header left, which also keeps the subtraction for `available` from
    // wrapping.
    while (at + 8 <= size) {
        std::uint8_t chunk[8];
        if (!read(at, 8, chunk)) return unreadable();
        const std::uint32_t chunkSize = U32(chunk + 4);
        const std::size_t available = size - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // A cut fmt chunk ends the walk; the checks below then judge what was found before it.
            if (chunkSize > available) break;
            // A later fmt chunk replaces an earlier one, so a shorter one must not keep the old
            // bytes.
            std::memset(fmt, 0, sizeof fmt);
            if (!read(at + 8, std::min<std::size_t>(chunkSize, sizeof fmt), fmt)) return unreadable();
            hasFmt = true;
            fmtSize = chunkSize;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (chunkSize > available) {
                reason = "the data chunk is cut short (" + std::to_string(available) + " of " + std::to_string(chunkSize) +
                         " bytes)";
                return std::nullopt;
            }
            dataOffset = at + 8;
            dataSize = chunkSize;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + std::size_t(chunkSize) + (chunkSize & 1);
    }
    if (!hasFmt || fmtSize < 16) {
        reason = "no valid fmt chunk";
        return std::nullopt;
    }
    if (!dataOffset) {
        reason = "no data chunk";
        return std::nullopt;
    }
    int format = int(U16(fmt));
    const int channels = int(U16(fmt + 2));
    const int rate = int(U32(fmt + 4));
    const int blockAlign = int(U16(fmt + 12));
    const int bits = int(U16(fmt + 14));
    // The extensible format holds the real format code in the first two bytes of its subformat, at
    // offset 24.
    if (format == kFormatExtensible && fmtSize >= 40) format = int(U16(fmt + 24));
    if (!SupportedDepth(format, bits)) {
        reason = "unsupported sample format (format " + std::to_string(format) + ", " + std::to_string(bits) +
                 " bits); use PCM 8, 16, 24 or 32 bits or float 32 or 64 bits";
        return std::nullopt;
    }
    // Takes the rate unsigned, since `rate` as an int could turn negative. Success also leaves
    // `reason` empty.
    reason = PcmFormatFault(channels, U32(fmt + 4));
    if (!reason.empty()) return std::nullopt;
    // DecodeWav steps by `bits`, not by the block size, so the two must agree: stereo at 24 bits
    // needs 2 × 24 / 8 = 6.
    if (blockAlign != channels * bits / 8) {
        reason = "inconsistent fmt chunk (rate " + std::to_string(rate) + ", block size " + std::to_string(blockAlign) + ")";
        return std::nullopt;
    }
    // Rounds down, dropping a partial last frame: 1003 bytes in blocks of 4 give 250 frames.
    const std::size_t frames = dataSize / std::size_t(blockAlign);
    if (frames > std::size_t(kMaxSeconds) * std::size_t(rate)) {
        reason = "longer than " + std::to_string(kMaxSeconds) + " seconds";
        return std::nullopt;
    }
    if (frames == 0) {
        reason = "no samples";
        return std::nullopt;
    }
    return WavLayout{format, channels, rate, bits, *dataOffset, frames};
}

std::optional<PcmData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& reason) {
    const auto read = [bytes](std::size_t at, std::size_t count, std::uint8_t* out) {
        std::memcpy(out, bytes.data() + at, count);  // the layout reads only within the size it is given
        return true;
    };
    const std::optional<WavLayout> layout = ReadWavLayout(bytes.size(), read, reason);
    if (!layout) return std::nullopt;
    PcmData out;
    out.channels = layout->channels;
    out.sampleRate = layout->sampleRate;
    // The layout has already capped the frames at kMaxSeconds, which bounds this allocation.
    out.samples.resize(layout->frames * std::size_t(layout->channels));
    const int bytesPerSample = layout->bits / 8;
    const std::uint8_t* data = bytes.data() + layout->dataOffset;
    for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = ReadSample(data + i * bytesPerSample, layout->format, layout->bits);
    return out;
}

}  // namespace dm
