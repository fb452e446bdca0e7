#include "game/levels/levels.h"

namespace ashenveil {

LevelCatalog AllLevels() {
  LevelCatalog catalog;
  return catalog;
}

}  // namespace ashenveil
