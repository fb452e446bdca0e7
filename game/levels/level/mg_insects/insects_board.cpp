/*
 * Keeps the insects on a grid whose cells hold an insect's number, a free cell or a wall. Moves
 * and the solved layout only swap two cells, so no insect is lost or doubled, and CellOf can count
 * on finding each one. FromValue holds saves to the same rule.
 */
#include "game/levels/level/mg_insects/insects_board.h"

namespace ashenveil {
namespace {

constexpr int kFree = 0;
constexpr int kWall = 9;

constexpr CellGrid<9, 9> kStartLayout{{{
    {9, 9, 0, 0, 0, 0, 0, 9, 9},
    {9, 9, 0, 0, 0, 0, 0, 0, 9},
    {9, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 5, 6, 0, 0, 0},
    {0, 0, 0, 0, 2, 4, 0, 0, 0},
    {0, 0, 0, 0, 1, 3, 0, 0, 9},
    {9, 0, 0, 0, 0, 0, 0, 9, 9},
    {9, 9, 0, 0, 0, 0, 9, 9, 9},
    {9, 9, 9, 0, 0, 9, 9, 9, 9},
}}};

// The marks, and then where a skip leaves the insect that has none.
constexpr std::array<GridCell, InsectsBoard::kInsects> kSolvedCells{
    {{5, 1}, {3, 3}, {8, 4}, {0, 5}, {2, 7}, {1, 7}}};

}  // namespace

InsectsBoard::InsectsBoard() : cells_(kStartLayout) {}

InsectsBoard InsectsBoard::SolvedLayout() {
  InsectsBoard board;
  for (int insect = 1; insect <= kInsects; ++insect) {
    // Each solved cell is free in the start layout, so every swap trades an insect for a free
    // cell: insect 1 goes from {5, 4} to {5, 1}.
    std::swap(board.cells_[board.CellOf(insect)], board.cells_[kSolvedCells[insect - 1]]);
  }
  return board;
}

bool InsectsBoard::IsFree(GridCell cell) const {
  return cells_.Contains(cell) && cells_[cell] == kFree;
}

void InsectsBoard::Slide(int insect, Compass direction) {
  const GridCell from = CellOf(insect);
  GridCell to = from;
  while (IsFree(to + StepOf(direction))) to = to + StepOf(direction);
  // A blocked insect swaps with itself and stays. At the start insect 1 slides down from {5, 4} to
  // {8, 4}, the last row.
  std::swap(cells_[from], cells_[to]);
}

std::optional<int> InsectsBoard::MarkAt(GridCell cell) {
  for (int insect = 1; insect <= kMarked; ++insect) {
    if (kSolvedCells[insect - 1] == cell) return insect;
  }
  return std::nullopt;
}

bool InsectsBoard::Solved() const {
  for (int insect = 1; insect <= kMarked; ++insect) {
    if (MarkAt(CellOf(insect)) != insect) return false;
  }
  return true;
}

std::optional<InsectsBoard> InsectsBoard::FromValue(const Value& saved) {
  const auto cells = CellGrid<9, 9>::FromValue(saved, kWall);
  if (!cells || cells->Where(kWall) != kStartLayout.Where(kWall)) return std::nullopt;
  for (int content = kFree; content < kWall; ++content) {
    // The start has no 7 or 8, so a save holding either is refused too.
    if (cells->Where(content).size() != kStartLayout.Where(content).size()) return std::nullopt;
  }
  InsectsBoard board;
  board.cells_ = *cells;
  return board;
}

}  // namespace ashenveil
