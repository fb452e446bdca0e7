#pragma once

#include <array>
#include <optional>

#include "game/frames/cell_grid.h"

namespace ashenveil {

// The mill door's lock: paths on 24 tiles, and four lock parts that must reach the 2 by 2 middle.
// Tiles turn a quarter at a time; a part steps to a free neighbour where both tiles are open to
// each other. The corners never turn, and the middle cells open only sideways.
class LockBoard {
 public:
  static constexpr int kRows = 4;
  static constexpr int kColumns = 6;
  static constexpr int kParts = 4;

  enum class Figure { kStraight = 1, kDeadEnd = 2, kCorner = 3 };

  LockBoard();

  static Figure FigureAt(GridCell cell);
  static bool IsFixed(GridCell cell);   // a corner or the middle
  static bool IsMiddle(GridCell cell);  // the middle: hidden, it holds the targets
  static GridCell TargetOf(int part);   // parts count from 1

  int RotationAt(GridCell cell) const { return rotations_[cell]; }
  GridCell CellOf(int part) const { return parts_[part - 1]; }
  std::optional<int> PartAt(GridCell cell) const;

  // Whether the tile is open on that side, at its rotation.
  bool IsOpen(GridCell cell, Compass side) const;
  // The same, and with the occupancy test also free of lock parts.
  bool check_dir(GridCell cell, Compass side, bool occupancy) const;
  bool CanStep(int part, Compass side) const;

  // A quarter turn clockwise on screen, which takes an open side from right to down.
  void Turn(GridCell cell);
  // Trusts CanStep.
  void Step(int part, Compass side);
  // Every part on its target, for a skip; the tiles stay as they are.
  void PlacePartsHome();

  bool Solved() const;
  Value ToValue() const;
  static std::optional<LockBoard> FromValue(const Value& saved);

 private:
  CellGrid<kRows, kColumns> rotations_;
  std::array<GridCell, kParts> parts_;
};

}  // namespace ashenveil
