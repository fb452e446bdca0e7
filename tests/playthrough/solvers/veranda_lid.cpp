#include <fmt/format.h>

#include "game/levels/levelext/rm_watermillext/veranda_board.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr char kWin[] = "win_verandaext";

// The lid is shuffled anew for every game, so each tile is turned home from where it was saved.
void TurnTilesUpright(Player& player) {
  const VerandaBoard board = VerandaBoard::FromValue(player.Board(kWin)).value_or(VerandaBoard());
  for (int tile = 0; tile < VerandaBoard::kTiles; ++tile) {
    for (int turn = 0; turn < board.turns[tile]; ++turn) {
      player.Run(fmt::format("click spr_verandaext_a_{}", tile + 1));
    }
  }
}

const RegisteredSolver kVeranda(kWin, TurnTilesUpright);

}  // namespace
}  // namespace ashenveil
