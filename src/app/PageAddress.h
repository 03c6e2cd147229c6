#pragma once
// The browser page's address as the game's options: "?scene=FightScene&seed=4&autoplay" gives
// --scene=FightScene --seed=4 --autoplay. Built on the desktop too, for its tests and fuzzing.
#include <string>
#include <vector>

namespace dm {

// The options of the address's query (with or without its "?"), decoded as a browser does
// (%41 and + for a space); false with `error` set for a key the page does not take, a value
// missing or given where none is.
bool PageAddressArguments(const std::string& query, std::vector<std::string>& args, std::string& error);

}  // namespace dm
