#pragma once
#include <vector>

namespace dm {
// Registers every type of the engine and the game, once.
void RegisterAllTypes();
// The same in parts, one area's types each, in the order they go: a start made in short steps
// (the browser's) runs one a step. Either these, each once, or RegisterAllTypes.
const std::vector<void (*)()>& TypeRegistrations();
}  // namespace dm
