#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/PcmData.h"

namespace dm {

// Decodes a whole Ogg Vorbis stream. On failure gives nothing and says why in `reason`.
std::optional<PcmData> DecodeVorbis(std::span<const std::uint8_t> bytes, std::string& reason);

}  // namespace dm
