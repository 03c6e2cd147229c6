#pragma once
namespace dm {
// Registers the menus' types: the main menu's operations, the drag helpers and the settings panel.
void RegisterMenuTypes();
}  // namespace dm
