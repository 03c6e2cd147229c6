#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace dm {

// Most of what libvorbis allocates for a stream is set by the sizes its setup header declares,
// not by the file's length: a header of a few hundred bytes can declare codebooks of millions of
// entries and cost gigabytes. This reads those sizes in every stream of the file before the
// decoder does. False, with the reason, when they exceed what any encoder makes.
bool CheckVorbisHeaders(std::span<const std::uint8_t> bytes, std::string& reason);

// The budget: the sum over all codebooks of entries × (1 + dimensions), their value lists and a
// share per book. The reference encoder's books use under a fiftieth of it (78,000 for stereo
// at 48 kHz, whatever the quality).
constexpr long kMaxVorbisCodebookCost = long(1) << 22;
// Logical streams in one file: a sound is one, a chained file a few.
constexpr int kMaxVorbisStreams = 64;

}  // namespace dm
