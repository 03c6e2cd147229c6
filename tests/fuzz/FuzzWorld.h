#pragma once
// What every fuzz target shares: the game's types and a copy of the shipped assets (so references
// in a fuzzed file resolve as in the game), a headless engine, and a reset after each input so
// one input cannot leak into the next.
#include <cstddef>
#include <cstdint>
#include <string>

namespace dm::fuzz {

// Sets the game up once; cheap on later calls.
void Prepare();
// Runs a few frames, then puts the engine back as Prepare left it.
void RunFramesAndReset(int frames);
inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace dm::fuzz
