#pragma once
namespace dm {
// Registers the visual feedback types: shakes, fades and the small camera and node motions.
void RegisterFxTypes();
}  // namespace dm
