#pragma once
#include <string>

#include "Mix.h"

namespace sfx {

struct WavStats {
  float seconds;
  float peak;  // 0..1 of full scale
  size_t bytes;
};

// Writes mono 16-bit PCM with a little triangular dither. Throws with the path on failure.
WavStats WriteWav(const std::string& path, const Buffer& samples, int rate);

}  // namespace sfx
