#include "game/levels/levels.h"

#include "game/levels/level/main_chapter.h"

namespace ashenveil {

LevelCatalog AllLevels() {
  LevelCatalog catalog;
  catalog.Add<MainChapter>(LevelId::kLevel);
  return catalog;
}

}  // namespace ashenveil
