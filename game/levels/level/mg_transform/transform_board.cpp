/*
 * Keeps the rules of the contest and picks the opponent's replies, without any drawing or timing.
 * A turn takes two calls in order: Place puts the piece down, then Capture turns the enemies
 * beside it. Neither checks the move, so it has to come from Allows, MovesFrom or OpponentMove.
 */
#include "game/levels/level/mg_transform/transform_board.h"

#include <cstdlib>

namespace ashenveil {
namespace {

constexpr int kJumpDistance = 2;
constexpr double kWorthOfAnyMove = 0.1;
constexpr double kCopyWeight = 2;

// Diagonal steps count as one: from row 0, column 0 to row 1, column 2 gives max(1, 2) = 2, a
// jump.
int Distance(GridCell a, GridCell b) {
  return std::max(std::abs(a.row - b.row), std::abs(a.column - b.column));
}

}  // namespace

bool TransformBoard::Move::IsJump() const { return Distance(from, to) == kJumpDistance; }

TransformBoard::TransformBoard() {
  cells_[Cells::Cells().front()] = kOpponent;
  cells_[Cells::Cells().back()] = kPlayer;
}

bool TransformBoard::Allows(const Move& move) const {
  return At(move.to) == kEmpty && Distance(move.from, move.to) <= kJumpDistance;
}

std::vector<TransformBoard::Move> TransformBoard::MovesFrom(GridCell piece) const {
  std::vector<Move> moves;
  for (const GridCell target : Cells::Cells()) {
    if (Allows({piece, target})) moves.push_back({piece, target});
  }
  return moves;
}

std::vector<GridCell> TransformBoard::Around(GridCell centre, Side side) const {
  std::vector<GridCell> cells = CellsOf(side);
  std::erase_if(cells, [centre](GridCell cell) { return Distance(cell, centre) != 1; });
  return cells;
}

// The 0.1 lifts a move that turns nothing above the starting score of 0, so it can still be
// chosen. A copy that turns one piece scores 1.1 * 2 = 2.2 and beats a jump that turns two, at
// 2.1. On a tie the earlier move stays; the result is empty when no piece can move.
std::optional<TransformBoard::Move> TransformBoard::OpponentMove() const {
  std::optional<Move> best;
  double best_score = 0;
  for (const GridCell piece : CellsOf(kOpponent)) {
    for (const Move& move : MovesFrom(piece)) {
      const double score =
          (kWorthOfAnyMove + Around(move.to, kPlayer).size()) * (move.IsJump() ? 1 : kCopyWeight);
      if (score <= best_score) continue;
      best = move;
      best_score = score;
    }
  }
  return best;
}

void TransformBoard::Place(const Move& move) {
  cells_[move.to] = At(move.from);
  if (move.IsJump()) cells_[move.from] = kEmpty;
}

// Needs the piece in place already, since the side is read from the landing cell. The list is
// complete before a cell changes, so turned pieces turn no others.
std::vector<GridCell> TransformBoard::Capture(GridCell landing) {
  const Side side = At(landing);
  const std::vector<GridCell> turned = Around(landing, side == kPlayer ? kOpponent : kPlayer);
  for (const GridCell cell : turned) cells_[cell] = side;
  return turned;
}

std::vector<GridCell> TransformBoard::FillForPlayer() {
  const std::vector<GridCell> filled = CellsOf(kEmpty);
  for (const GridCell cell : filled) cells_[cell] = kPlayer;
  return filled;
}

// A board that is already over is refused as well.
std::optional<TransformBoard> TransformBoard::FromValue(const Value& saved) {
  const auto cells = Cells::FromValue(saved, kOpponent);
  if (!cells) return std::nullopt;
  TransformBoard board;
  board.cells_ = *cells;
  if (board.Over()) return std::nullopt;
  return board;
}

}  // namespace ashenveil
