#include "game/levels/level/rm_statuepark/coin_slide_board.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// A coin stops this far short of the pointer, so the pointer goes as far past each crossing.
double Past(double goal, double from) { return goal + (goal > from ? 5 : -5); }

void SlideCoinsHome(Player& player) {
  const Obj rails = player.scene()["obj_togarden_win_togarden_coins"];
  for (int coin = 0; coin < CoinSlideBoard::kCoins; ++coin) {
    const Obj piece = player.scene()["spr_togarden_win_togarden_coin_" + std::to_string(coin + 1)];
    const Vec from = piece.pos();
    const Vec exit = CoinSlideBoard::kExits[coin];
    player.Run("down " + piece.name() + "_drag");
    for (const Vec stop : {Vec{Past(0, from.x), from.y}, Vec{0, Past(exit.y - 1, from.y)}, exit}) {
      const Vec point = rails.ToScreen(stop);
      player.Command("move " + std::to_string(point.x) + "," + std::to_string(point.y));
      player.Command("wait 1");
    }
    player.Command("up");
  }
}

const RegisteredSolver kCoinSlide("win_togarden", SlideCoinsHome);

}  // namespace
}  // namespace ashenveil
