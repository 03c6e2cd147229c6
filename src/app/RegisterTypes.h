#pragma once
namespace dm {
// Registers every type of the engine and the game, once.
void RegisterAllTypes();
}  // namespace dm
