#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/PcmData.h"

namespace dm {

// What a RIFF/WAVE file's chunk headers say of its sound: all a decoder checks before it reads a
// sample, so a run that only needs a sound's length reads no more of the file than this.
struct WavLayout {
    int format = 0;  // 1 PCM, 3 IEEE float (the extensible format's own)
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::size_t dataOffset = 0;
    std::size_t frames = 0;
};

// Reads `count` bytes at `at` of a file into `out`; false when they cannot be read.
using ReadBytesAt = std::function<bool(std::size_t at, std::size_t count, std::uint8_t* out)>;

// The layout of a file of `size` bytes read through `read`, with every check decoding makes
// (PCM 8, 16, 24 or 32 bits or IEEE float 32 or 64 bits, plain or extensible). On failure gives
// nothing and says why in `reason`.
std::optional<WavLayout> ReadWavLayout(std::size_t size, const ReadBytesAt& read, std::string& reason);

// Decodes a whole RIFF/WAVE file held in memory. On failure gives nothing and says why in
// `reason`.
std::optional<PcmData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& reason);

}  // namespace dm
