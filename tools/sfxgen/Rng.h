#pragma once
#include <cstdint>

namespace sfx {

// Small deterministic generator so every run writes the same files.
class Rng {
 public:
  explicit Rng(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}

  // Uniform in [-1, 1].
  float Bipolar() { return float(Next() >> 40) / float(1 << 23) - 1.0f; }
  // Uniform in [0, 1].
  float Unit() { return float(Next() >> 40) / float(1 << 24); }

 private:
  uint64_t Next() {
    _state ^= _state << 13;
    _state ^= _state >> 7;
    _state ^= _state << 17;
    return _state;
  }
  uint64_t _state;
};

}  // namespace sfx
