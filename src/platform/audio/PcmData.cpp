/*
 * Checks the channels before the sample rate, so a sound with both wrong is reported for its
 * channels; rates of exactly 1000 and 192000 pass.
 */
#include "platform/audio/PcmData.h"

namespace dm {

std::string PcmFormatFault(long long channels, long long sampleRate) {
    if (channels < 1 || channels > 2)
        return std::to_string(channels) + " channels; only mono and stereo sounds can be played";
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)
        return "sample rate " + std::to_string(sampleRate) + "; sounds play at " + std::to_string(kMinSampleRate) +
               " to " + std::to_string(kMaxSampleRate) + " samples a second";
    return "";
}

}  // namespace dm
