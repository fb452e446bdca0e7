/*
 * Turns blocks of the number grid, tells which rows and columns hold their own numbers, and
 * accepts a saved grid only if it is a rearrangement of 1 to 9.
 */
#include "game/levels/levelext/mg_shopmgext/square_board.h"

#include <algorithm>
#include <array>

namespace ashenveil {
namespace {

std::array<GridCell, SquareBoard::kSide> CellsOf(int line) {
  const int index = line / 2;
  std::array<GridCell, SquareBoard::kSide> cells;
  for (int i = 0; i < SquareBoard::kSide; ++i) {
    cells[i] = line % 2 == 0 ? GridCell{index, i} : GridCell{i, index};
  }
  return cells;
}

}  // namespace

void SquareBoard::Turn(GridCell top_left) {
  if (!Grid::Contains(top_left + GridCell{1, 1})) return;
  const GridCell tl = top_left, tr = top_left + GridCell{0, 1};
  const GridCell bl = top_left + GridCell{1, 0}, br = top_left + GridCell{1, 1};
  // Saved because the first assignment overwrites it. From the start, block {0, 0} goes from 9 8
  // over 6 5 to 6 9 over 5 8.
  const int before = squares[tl];
  squares[tl] = squares[bl];
  squares[bl] = squares[br];
  squares[br] = squares[tr];
  squares[tr] = before;
}

bool SquareBoard::LineHome(int line) const {
  std::array<int, kSide> held, wanted;
  const auto cells = CellsOf(line);
  for (int i = 0; i < kSide; ++i) {
    held[i] = squares[cells[i]];
    wanted[i] = kGoal[cells[i]];
  }
  return std::ranges::is_permutation(held, wanted);
}

std::optional<SquareBoard> SquareBoard::FromValue(const Value& saved) {
  const std::optional<Grid> grid = Grid::FromValue(saved, kSide * kSide);
  if (!grid) return std::nullopt;
  std::array<int, kSide * kSide> numbers;
  for (const GridCell cell : Grid::Cells()) numbers[cell.row * kSide + cell.column] = (*grid)[cell];
  std::ranges::sort(numbers);
  for (int i = 0; i < kSide * kSide; ++i) {
    // Once sorted, a repeated or absent number shows as a mismatch: 1, 1, 3 fails at the second
    // place.
    if (numbers[i] != i + 1) return std::nullopt;
  }
  return SquareBoard{*grid};
}

}  // namespace ashenveil
