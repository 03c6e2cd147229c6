#pragma once
namespace dm {
// Registers the card fight's types: cards, enemies, combatants, the turn loop, card handling,
// the HUD and the feedback behaviours.
void RegisterFightTypes();
}  // namespace dm
