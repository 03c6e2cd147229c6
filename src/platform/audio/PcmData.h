#pragma once
// Decoded sound: interleaved signed 16-bit samples, what every audio backend plays.
#include <cstdint>
#include <vector>

namespace dm {

struct PcmData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved, channels × frames
};

}  // namespace dm
