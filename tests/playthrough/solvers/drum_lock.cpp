#include <fmt/format.h>

#include "game/levels/level/rm_hunterhome/drum_board.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr char kWin[] = "win_chest";

// The lock has no reset button, so the drums are turned on from wherever they stand.
void TurnDrums(Player& player) {
  DrumBoard board = DrumBoard::FromValue(player.Board(kWin)).value_or(DrumBoard());
  while (!board.Solved()) {
    const int drum = board.FirstWrongDrum();
    player.Run(fmt::format("click spr_chest_cell_{}_{}", drum + 1, board.state[drum]));
    board.Turn(drum);
  }
}

const RegisteredSolver kChest(kWin, TurnDrums);

}  // namespace
}  // namespace ashenveil
