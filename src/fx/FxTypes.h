#pragma once
namespace dm {
// Registers the visual feedback types (shakes).
void RegisterFxTypes();
}  // namespace dm
