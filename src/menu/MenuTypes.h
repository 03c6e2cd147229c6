#pragma once
namespace dm {
// Registers the menus' types: the main menu's operations and the drag helpers.
void RegisterMenuTypes();
}  // namespace dm
