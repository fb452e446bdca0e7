#pragma once

#include "game/shell/level_module.h"

namespace ashenveil {

// The levels of the game.
LevelCatalog AllLevels();

}  // namespace ashenveil
