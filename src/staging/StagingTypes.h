#pragma once
namespace dm {
// Registers the tutorial staging types: stages, the stage manager and the stage events.
void RegisterStagingTypes();
}  // namespace dm
