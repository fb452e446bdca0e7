/*
 * Solves two events around Gordon's things. The crystal solver has each stage shown by the reset
 * button, notes the order in which the crystals light up, and clicks their lights in that order.
 */
#include "tests/playthrough/solvers/gordon_keepsakes.h"

#include "game/levels/level/inventory/gordonnotes/crystal_board.h"
#include "game/rules/locks.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// Reading the note counts only once its flashback has been seen.
const RegisteredSolver kWalletNote("clk_walletreadnote", [](Player& player) {
  player.Run("click gfx_wallet_clk_walletreadnote_zone\n settle");
  player.Run("click gfx_wallet_clk_flashback1_zone");
});

const RegisteredSolver kCrystals("win_gordonnotes", [](Player& player) {
  // Goes on from the saved stage, or from 1 where none is saved.
  for (int stage = player.Board("win_gordonnotes").AsInt(1); stage <= CrystalBoard::kStages;
       ++stage) {
    for (const std::string& number : WatchCrystals(player)) {
      player.Run("click spr_gordonnotes_light_" + number);
    }
  }
});

}  // namespace

std::vector<std::string> WatchCrystals(Player& player) {
  constexpr double kLit = 0.5;
  std::vector<std::string> seen;
  player.Run("click obj_int_button_reset");
  while (player.session().locks.locked()) {
    player.Command("wait 0.1");
    for (int crystal = 1; crystal <= CrystalBoard::kCrystals; ++crystal) {
      const std::string number = std::to_string(crystal);
      const bool lit = player.scene()["spr_gordonnotes_prelight_" + number].alp() > kLit;
      // A crystal stays lit over several looks but is noted once: 2, 2, 4, 4, 2 becomes 2, 4, 2.
      if (lit && (seen.empty() || seen.back() != number)) seen.push_back(number);
    }
  }
  return seen;
}

}  // namespace ashenveil
