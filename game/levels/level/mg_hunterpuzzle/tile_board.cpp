/*
 * Turns slot numbers of the triangle picture into grid cells, from which follow the way each
 * triangle points and which slots touch.
 */
#include "game/levels/level/mg_hunterpuzzle/tile_board.h"

#include <cstdlib>

namespace ashenveil {

GridCell TileBoard::CellOf(int slot) {
  constexpr int kShortRow = 2;  // it starts one column in
  const int row = slot / kColumns;
  return {row, slot % kColumns + (row == kShortRow ? 1 : 0)};
}

bool TileBoard::PointsUp(int slot) {
  const GridCell cell = CellOf(slot);
  return (cell.row + cell.column) % 2 == 0;
}

bool TileBoard::ShareEdge(int slot, int other) {
  const GridCell cell = CellOf(slot);
  const GridCell beside = CellOf(other);
  if (cell.row == beside.row) return std::abs(cell.column - beside.column) == 1;
  // An upward triangle has its flat side below, so across rows slot 0 meets only slot 9.
  return beside == cell + StepOf(PointsUp(slot) ? Compass::kDown : Compass::kUp);
}

std::optional<TileBoard> TileBoard::FromValue(const Value& saved) {
  return BoardOf<TileBoard>(Slots::FromValue(saved));
}

}  // namespace ashenveil
