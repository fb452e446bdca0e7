/*
 * Starts the menu and hands out lists of its rooms and videos. Start fills the room names before
 * MenuLoad, which is told whether the player comes from a game.
 */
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

namespace {

constexpr HalfSizeVideo list_video_resize[] = {
    {"credits", "vid_credits_logo"},     {"intro", "vid_intro_video"},
    {"menu", "vid_menu_water"},          {"menu", "vid_menu_logo"},
    {"moregames", "vid_moregames_logo"},
};

}  // namespace

// The span points into a static array, so it stays valid after the call.
std::span<const HalfSizeVideo> Menu::Videos() { return list_video_resize; }

std::vector<RoomEntry> Menu::GuestRooms() {
  return {CreditsRoom(), AchievementsRoom(), CollectiblesRoom()};
}

}  // namespace ashenveil
