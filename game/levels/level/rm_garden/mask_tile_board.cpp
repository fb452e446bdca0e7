/*
 * Turns blocks of four tiles, tells when the masks have met, and restores a saved board.
 */
#include "game/levels/level/rm_garden/mask_tile_board.h"

#include <algorithm>
#include <utility>

namespace ashenveil {
namespace {

constexpr GridCell kMiddleBlock{1, 1};
constexpr int kTileCount = MaskTileBoard::kSide * MaskTileBoard::kSide;

}  // namespace

std::array<GridCell, 4> MaskTileBoard::CellsOf(GridCell block) {
  return {block, block + GridCell{0, 1}, block + GridCell{1, 1}, block + GridCell{1, 0}};
}

// Starting with the last tile in hand pushes each one a cell clockwise: 1 2 over 5 6 becomes 5 1
// over 6 2.
void MaskTileBoard::Turn(GridCell block) {
  const auto cells = CellsOf(block);
  int carried = tiles[cells.back()];
  for (const GridCell cell : cells) std::swap(carried, tiles[cell]);
}

bool MaskTileBoard::Solved() const {
  // The masks may lie in any order.
  return std::ranges::all_of(CellsOf(kMiddleBlock), [this](GridCell cell) {
    return std::ranges::count(kMaskTiles, tiles[cell]) > 0;
  });
}

std::optional<MaskTileBoard> MaskTileBoard::FromValue(const Value& saved) {
  const std::optional<Tiles> tiles = Tiles::FromValue(saved, kTileCount);
  if (!tiles) return std::nullopt;
  // Each number must occur exactly once, or the save is refused.
  for (int tile = 1; tile <= kTileCount; ++tile) {
    if (tiles->Where(tile).size() != 1) return std::nullopt;
  }
  return MaskTileBoard{*tiles};
}

}  // namespace ashenveil
