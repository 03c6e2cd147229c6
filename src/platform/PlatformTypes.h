#pragma once
namespace dm {
// Registers the engine's own types (nodes, behaviours, cameras, colliders, templates...).
void RegisterPlatformTypes();
}  // namespace dm
