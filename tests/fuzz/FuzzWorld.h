#pragma once
// What every fuzz target shares: the game's types and a copy of the shipped assets (so references
// in a fuzzed file resolve as in the game), a headless engine, and a reset after each input so
// one input cannot leak into the next.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/JsonFile.h"

namespace dm::fuzz {

// Sets the game up once; cheap on later calls.
void Prepare();
// Runs a few frames, then puts the engine back as Prepare left it.
void RunFramesAndReset(int frames);
inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
// Prepares, then reads the input as JSON: null when it is none.
std::shared_ptr<const Json> PreparedJson(const std::uint8_t* data, std::size_t size);
// Builds `json` as the one scene of the world, read as the file scenes/NAME.json would be.
void BuildScene(const Json& json, const std::string& name);

}  // namespace dm::fuzz
