#include "game/levels/level/inventory/level_inv.h"

namespace ashenveil {

void LevelInv::Describe() {}

}  // namespace ashenveil
