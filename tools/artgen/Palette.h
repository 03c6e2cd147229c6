#pragma once

#include "Color.h"

// The game's colours: night blues behind everything, gold for what matters, cyan for mana,
// red for loss and green for gain.
namespace palette {
constexpr Color ink = hex(0x0b0f22);
constexpr Color night0 = hex(0x080c1f);
constexpr Color night1 = hex(0x111a3a);
constexpr Color night2 = hex(0x1c2a58);
constexpr Color night3 = hex(0x2c3f7c);
constexpr Color night4 = hex(0x4a5f9e);
constexpr Color gold = hex(0xf2b440);
constexpr Color goldLight = hex(0xffe28a);
constexpr Color goldDark = hex(0xb0701f);
constexpr Color cyan = hex(0x35dff2);
constexpr Color cyanDark = hex(0x1587b8);
constexpr Color red = hex(0xe8454a);
constexpr Color redDark = hex(0x9c1f34);
constexpr Color orange = hex(0xf5822c);
constexpr Color green = hex(0x5bd365);
constexpr Color greenDark = hex(0x23864a);
constexpr Color purple = hex(0x9a5ae0);
constexpr Color purpleDark = hex(0x552a8c);
constexpr Color steel = hex(0xcfd8ea);
constexpr Color steelDark = hex(0x7d89a8);
constexpr Color wood = hex(0x8e5a34);
constexpr Color bone = hex(0xf0e6cc);
constexpr Color cream = hex(0xf6ecd6);
constexpr Color white = hex(0xffffff);
}  // namespace palette
