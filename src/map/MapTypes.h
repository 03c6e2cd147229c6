#pragma once
namespace dm {
// Registers the campaign map's behaviours, state objects and enumerations.
void RegisterMapTypes();
}  // namespace dm
