#include "platform/base/Random.h"

#include <random>

namespace dm {
namespace {
// Our own mapping from the engine's 32-bit output, so draws are the same with every standard
// library.
constexpr std::uint32_t kStartSeed = 12345u;
std::mt19937& Generator() {
    static std::mt19937 g(kStartSeed);
    return g;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }
void Random::Reset() { Seed(kStartSeed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t r = (static_cast<std::uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(r));
}

float Random::Value() { return static_cast<float>(Generator()() / 4294967295.0); }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace dm
