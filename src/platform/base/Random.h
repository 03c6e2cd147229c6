#pragma once
// The one shared, seedable random generator of the game.
#include <cstdint>

namespace dm {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // Back to the seed the program starts with.
    static void Reset();
    // Uniform int in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [a, b].
    static float Range(float a, float b);
    // Uniform float in [0, 1].
    static float Value();
};

}  // namespace dm
