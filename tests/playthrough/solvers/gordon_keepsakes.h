#pragma once

#include <string>
#include <vector>

#include "tests/playthrough/player.h"

namespace ashenveil {

// In Gordon's notebook: asks for a new sequence of the crystal lock and returns the crystals in
// the order they light up.
std::vector<std::string> WatchCrystals(Player& player);

}  // namespace ashenveil
