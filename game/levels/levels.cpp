#include "game/levels/levels.h"

#include "game/levels/level/main_chapter.h"
#include "game/levels/menu/menu.h"

namespace ashenveil {

LevelCatalog AllLevels() {
  LevelCatalog catalog;
  catalog.Add<MainChapter>(LevelId::kLevel);
  catalog.Add<Menu>(LevelId::kMenu);
  catalog.guest_rooms = Menu::GuestRooms();
  return catalog;
}

}  // namespace ashenveil
