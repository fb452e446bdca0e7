#pragma once

#include <optional>

#include "engine/value.h"
#include "game/frames/cell_grid.h"

namespace ashenveil {

// Nine numbered squares on three rows. A button between four of them turns that block a quarter
// turn clockwise; the squares must read 1 to 9, row by row.
struct SquareBoard {
  static constexpr int kSide = 3;
  static constexpr int kLines = 2 * kSide;  // row 1, column 1, row 2, column 2, ...
  using Grid = CellGrid<kSide, kSide>;
  static constexpr Grid kStart{{{{9, 8, 7}, {6, 5, 4}, {3, 2, 1}}}};
  static constexpr Grid kGoal{{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}};

  Grid squares = kStart;

  // The block whose top left square is at that cell, which is in the first two rows and columns.
  void Turn(GridCell top_left);
  // The line holds its own three numbers, in any order.
  bool LineHome(int line) const;
  bool Solved() const { return squares == kGoal; }
  Value ToValue() const { return squares.ToValue(); }
  // Three rows of three, holding each of 1 to 9 once.
  static std::optional<SquareBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
