#pragma once

#include "game/frames/cell_grid.h"
#include "game/frames/permutation.h"

namespace ashenveil {

// Triangular tiles in rows of nine, nine and seven slots. Each belongs in the slot of its number.
struct TileBoard {
  static constexpr int kTiles = 25;
  static constexpr int kColumns = 9;
  using Slots = Permutation<kTiles>;

  // By tile.
  Slots slots = Slots::CountedFromOne(
      {4, 12, 2, 14, 10, 21, 5, 13, 24, 6, 17, 22, 19, 3, 16, 8, 20, 1, 18, 15, 7, 9, 23, 25, 11});

  static GridCell CellOf(int slot);
  static bool PointsUp(int slot);
  static bool ShareEdge(int slot, int other);

  bool Solved() const { return slots.Sorted(); }
  Value ToValue() const { return slots.ToValue(); }
  static std::optional<TileBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
