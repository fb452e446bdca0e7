#include <fmt/format.h>

#include <algorithm>

#include "game/levels/level/mg_battle/battle_duel.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr int kMostTurns = 1000;

// What a player can foresee: the first wave's points, and the multipliers that it leaves.
int Worth(BattleBoard board, const BattleBoard::Move& move) {
  constexpr int kMultiplierWorth = 10;
  Random unused;
  board.Swap(move);
  int worth = move.back().row;  // low moves stir more of the board
  for (const BattleBoard::Blow& blow : board.BlowUp(move, unused)) {
    worth += blow.points + (blow.multiplier && blow.points >= 0 ? kMultiplierWorth : 0);
  }
  return worth;
}

void FightDuel(Player& player) {
  const std::string room = player.Room();
  const std::string token = room.substr(room.find('_') + 1);
  int missed = 0;  // turns in a row that left the board as it was
  for (int turn = 0; turn < kMostTurns; ++turn) {
    const BattleBoard board = BattleBoard::FromValue(player.Board("win_" + token)).value();
    const auto [from, to] = std::ranges::max(
        board.Moves(), {}, [&](const BattleBoard::Move& move) { return Worth(board, move); });
    const std::string first = BattleDuel::ControlName(token, from);
    const std::string second = BattleDuel::ControlName(token, to);
    // Both ways to swap get their turn.
    player.Run(turn % 2 == 0 ? "click " + first + "\n click " + second
                             : "drag " + first + " " + second);
    player.Settle();
    if (player.Room() != room) return;
    // A swap that makes a line changes the board that is saved at the turn's end. A click may
    // miss once, on a block that was left chosen, which it then lets go.
    missed = player.Board("win_" + token) == board.ToValue() ? missed + 1 : 0;
    if (missed > 1) player.Fail("the duel takes no swap");
  }
  const BattleBoard board = BattleBoard::FromValue(player.Board("win_" + token)).value();
  const auto is_ash = [&](GridCell cell) { return board[cell].type == BlockType::kAsh; };
  player.Fail(fmt::format("the duel does not end: {} points, {} ash after {} turns", board.score,
                          std::ranges::count_if(BattleBoard::Grid::Cells(), is_ash), kMostTurns));
}

const RegisteredSolver kBattle("win_battle", FightDuel);

}  // namespace
}  // namespace ashenveil
