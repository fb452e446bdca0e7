#include "game/levels/menu/menu.h"

#include "game/interface/interface.h"
#include "game/levels/menu/rooms.h"
#include "game/shell/level.h"

namespace ashenveil {

void Menu::Start(const StartParam& param) {
  session.interface.AddMenuWidgets();
  session.level.room_names = {IntroRoom(), MainMenuRoom(), MoreGamesRoom(),    CreditsRoom(),
                              RateRoom(),  ExtrasRoom(),   AchievementsRoom(), CollectiblesRoom()};
  session.level.MenuLoad(param.from_game);
}

std::vector<RoomEntry> Menu::GuestRooms() {
  return {CreditsRoom(), AchievementsRoom(), CollectiblesRoom()};
}

}  // namespace ashenveil
