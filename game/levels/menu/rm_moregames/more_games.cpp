// Links to the store pages of other games. The addresses are the build's: see game/config.yaml.

#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/sounds.h"
#include "game/shell/menu_actions.h"

namespace ashenveil {
namespace {

// The room's buttons and the entries under "moregames" in the configuration both have to reach
// this number.
constexpr size_t kGames = 3;

class MoreGames : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void PreOpen() override { session.sounds.SoundEnv("aud_more_games_env"); }

 private:
  void Wire() override {
    for (size_t game = 0; game < kGames; ++game) {
      // Buttons count from 1 and the configured entries from 0: button 2 opens entry 1.
      Bind("btn_moregames_button_" + std::to_string(game + 1), [this, game] { OpenStore(game); });
    }
    Bind("spr_moregames_button_main_menu", [this] { GoTo("rm_menu"); });
  }

  void OpenStore(size_t game) {
    // Every platform but the mac takes the "win_ce" address, so each entry needs both.
    const char* edition = engine.platform.Name() == "mac" ? "mac_ce" : "win_ce";
    session.menu.OpenLink(engine.config["moregames"].At(game)[edition].AsString());
  }
};

}  // namespace

RoomEntry MoreGamesRoom() { return RoomOf<MoreGames>("rm_moregames"); }

}  // namespace ashenveil
