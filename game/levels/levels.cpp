/*
 * Builds the catalog that ties each of four level ids to its class, and adds the chapter tables
 * and the menu's guest rooms and videos. The port layer goes in as a function, which is not called
 * here.
 */
#include "game/levels/levels.h"

#include "game/levels/common/port/port_layer.h"
#include "game/levels/level/main_chapter.h"
#include "game/levels/levelext/bonus_chapter.h"
#include "game/levels/levelscr/replay_level.h"
#include "game/levels/menu/menu.h"

namespace ashenveil {

LevelCatalog AllLevels() {
  LevelCatalog catalog;
  catalog.Add<Menu>(LevelId::kMenu);
  catalog.Add<MainChapter>(LevelId::kLevel);
  catalog.Add<BonusChapter>(LevelId::kLevelExt);
  catalog.Add<ReplayLevel>(LevelId::kLevelScr);
  catalog.chapters = {MainChapter::Table(), BonusChapter::Table(), ReplayLevel::Table()};
  catalog.guest_rooms = Menu::GuestRooms();
  catalog.menu_videos = Menu::Videos();
  catalog.port_layer = MakePortLayer;
  return catalog;
}

}  // namespace ashenveil
