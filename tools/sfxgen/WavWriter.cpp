/*
 * Writes a 44-byte header followed by dithered 16-bit samples, and reports length, peak and size.
 * The sizes are worked out from the sample count up front, so the header is never revisited.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "Rng.h"

namespace sfx {
namespace {

// Emits the low byte first by shifting, whatever the host's byte order.
void Put16(std::ofstream& f, uint16_t v) {
  const char b[2] = {char(v & 0xFF), char(v >> 8)};
  f.write(b, 2);
}

void Put32(std::ofstream& f, uint32_t v) {
  const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
  f.write(b, 4);
}

}  // namespace

WavStats WriteWav(const std::string& path, const Buffer& samples, int rate) {
  std::ofstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot write " + path);
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36.
  Put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, uint32_t(rate));
  Put32(f, uint32_t(rate * 2));
  Put16(f, 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, dataBytes);
  // Seeding from the length makes identical input give identical files.
  Rng dither(uint64_t(samples.size()));
  float peak = 0.0f;
  for (float s : samples) {
    peak = std::max(peak, std::abs(s));
    const float d = (dither.Unit() - dither.Unit()) / 32768.0f;
    // Clamping after the dither keeps the result within 16 bits, while peak records the level
    // before both.
    const long v = std::lround(std::clamp(s + d, -1.0f, 1.0f) * 32767.0f);
    Put16(f, uint16_t(int16_t(v)));
  }
  if (!f) throw std::runtime_error("cannot write " + path);
  return {float(samples.size()) / float(rate), peak, size_t(44 + dataBytes)};
}

}  // namespace sfx
