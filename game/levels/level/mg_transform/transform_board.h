#pragma once

#include "game/frames/cell_grid.h"

namespace ashenveil {

// Gold against ash. A piece copies itself to a neighbouring cell or jumps two cells, and turns the
// other side's pieces around the cell where it lands.
class TransformBoard {
 public:
  using Cells = CellGrid<6, 6>;
  enum Side { kEmpty, kPlayer, kOpponent };
  struct Move {
    GridCell from;
    GridCell to;

    bool IsJump() const;
    bool operator==(const Move&) const = default;
  };

  TransformBoard();

  Side At(GridCell cell) const { return static_cast<Side>(cells_[cell]); }
  std::vector<GridCell> CellsOf(Side side) const { return cells_.Where(side); }
  int Count(Side side) const { return std::ssize(CellsOf(side)); }
  bool Allows(const Move& move) const;
  std::vector<Move> MovesFrom(GridCell piece) const;
  // Greedy, and fonder of copies than of jumps.
  std::optional<Move> OpponentMove() const;

  void Place(const Move& move);
  // Both give the cells that changed.
  std::vector<GridCell> Capture(GridCell landing);
  std::vector<GridCell> FillForPlayer();

  bool Over() const { return !Count(kEmpty) || !Count(kPlayer) || !Count(kOpponent); }
  bool Solved() const { return Over() && Count(kPlayer) > Count(kOpponent); }
  Value ToValue() const { return cells_.ToValue(); }
  static std::optional<TransformBoard> FromValue(const Value& saved);

 private:
  std::vector<GridCell> Around(GridCell centre, Side side) const;

  Cells cells_;
};

}  // namespace ashenveil
