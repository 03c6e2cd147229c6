#pragma once
// Decoded sound: interleaved signed 16-bit samples, what every audio backend plays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

struct PcmData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved, channels × frames
};

// What a sound file may hold: the sample rates devices play, and the longest sound kept whole
// in memory (a music track; ten minutes of stereo at 48 kHz is 110 MB).
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxSeconds = 600;
constexpr std::size_t kMaxSoundFileBytes = std::size_t(64) << 20;

// Why a sound of these channels and sample rate cannot be played, or "" when it can; every
// decoder gives the same reasons.
std::string PcmFormatFault(long long channels, long long sampleRate);

}  // namespace dm
