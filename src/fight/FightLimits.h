#pragma once
// The numbers a fight can honour, given to the authored fields as their ranges: the HUD draws
// one bar per mana point and the hand lays out every card, so both stay small; life and effects
// stay far from an int's overflow however long a fight lasts.
namespace dm {

constexpr int kMaxLife = 99999;
constexpr int kMaxEffect = 9999;
constexpr int kMaxManaCost = 20;
constexpr int kMaxMana = 20;
constexpr int kMaxHandSize = 10;
// Card templates a deck deals from (the files of CardPlayerPrefabs): each is built into the
// fight scene, and the piles are shown; the first ones in file-name order are taken.
constexpr int kMaxDeckCards = 100;
// Waits between the steps of a fight, in seconds.
constexpr float kMaxFightDelay = 10.0f;

}  // namespace dm
