#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/PcmData.h"

namespace dm {

// Decodes a RIFF/WAVE file holding PCM (8, 16, 24 or 32 bits) or IEEE float (32 or 64 bits)
// samples, plain or in the extensible format. On failure gives nothing and says why in `reason`.
std::optional<PcmData> DecodeWav(std::span<const std::uint8_t> bytes, std::string& reason);

}  // namespace dm
