#pragma once

#include "tests/playthrough/player.h"

namespace ashenveil {

// Makes the last choice of the main chapter: 1 wakes Olivia, 2 wakes Ada. A play-through that
// wants the second stops before "clk_outro3" and calls this itself.
void ChooseEnding(Player& player, int ending);

}  // namespace ashenveil
