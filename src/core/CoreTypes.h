#pragma once
namespace dm {
// Registers the foundation's behaviours (loader, loading-scene callback).
void RegisterCoreTypes();
}  // namespace dm
