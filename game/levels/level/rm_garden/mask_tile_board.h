#pragma once

#include <array>
#include <optional>

#include "game/frames/cell_grid.h"

namespace ashenveil {

// The lock of the mask gate: sixteen tiles, turned four at a time until the masks meet in the
// middle. A block is named by its top left cell.
struct MaskTileBoard {
  static constexpr int kSide = 4;
  using Tiles = CellGrid<kSide, kSide>;  // numbered from 1
  using Blocks = CellGrid<kSide - 1, kSide - 1>;

  static constexpr std::array kMaskTiles{1, 2, 11, 14};
  static constexpr Tiles kStart{{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}}};
  static constexpr Tiles kSkipped{
      {{{6, 7, 3, 4}, {5, 1, 2, 8}, {9, 11, 14, 12}, {13, 10, 15, 16}}}};

  static std::array<GridCell, 4> CellsOf(GridCell block);  // clockwise
  void Turn(GridCell block);                               // a quarter, clockwise
  bool Solved() const;

  Value ToValue() const { return tiles.ToValue(); }
  static std::optional<MaskTileBoard> FromValue(const Value& saved);

  Tiles tiles = kStart;
};

}  // namespace ashenveil
