/*
 * Decides which slides are legal, turns the arrows that a chip meets, and converts the board to
 * and from a save. Move tries everything on a copy, using Tip and HasRoom for each arrow, and
 * replaces the board only when every affected arrow can turn. FromValue accepts only boards with
 * the blocked cells and the chips of the starting one.
 */
#include "game/levels/level/rm_atworkshop/chip_board.h"

#include <algorithm>
#include <cstdlib>

namespace ashenveil {
namespace {

constexpr int kTurns = 4;
constexpr int kArrowsAcross = 2;

// The cell that each arrow points at, by its rotation.
constexpr std::array<std::array<int, kTurns>, ChipBoard::kArrows> kSquares = {
    {{2, 1, 6, 7}, {3, 2, 7, 8}, {7, 6, 11, 12}, {8, 7, 12, 13}}};
// The arrow beside it, and the one above or below. Diagonal arrows never meet.
constexpr std::array<std::array<int, 2>, ChipBoard::kArrows> kNeighbours = {
    {{1, 2}, {0, 3}, {3, 0}, {2, 1}}};

bool Reaches(int arrow, int cell) { return std::ranges::count(kSquares[arrow], cell) > 0; }

int Tip(const ChipBoard& board, int arrow) { return kSquares[arrow][board.arrows[arrow]]; }

// Two neighbours share a strip of two cells, which has room for only one of their tips.
bool HasRoom(const ChipBoard& board, int arrow, int new_tip) {
  if (board.field[new_tip] != ChipBoard::kFree) return false;
  return std::ranges::none_of(kNeighbours[arrow], [&](int other) {
    // Arrows 0 and 1 share cells 2 and 7. With their tips at 1 and 7, arrow 0 may not turn to 2,
    // though that cell itself holds no tip.
    const bool enters_strip = Reaches(other, new_tip) && !Reaches(other, Tip(board, arrow));
    return Tip(board, other) == new_tip || (enters_strip && Reaches(arrow, Tip(board, other)));
  });
}

// The numbers of a list of rows, in reading order.
std::optional<std::vector<int>> ReadGrid(const Value& grid, size_t rows, size_t columns, int max) {
  if (grid.items().size() != rows) return std::nullopt;
  std::vector<int> all;
  for (const Value& row : grid.items()) {
    const auto numbers = row.AsInts(columns, 0, max);
    if (!numbers) return std::nullopt;
    all.insert(all.end(), numbers->begin(), numbers->end());
  }
  return all;
}

Value WriteGrid(const auto& cells, size_t columns) {
  Value grid = Value::List();
  // The column count must divide the number of cells, as 5 does 15 and 2 does 4, or the inner loop
  // would read past the end.
  for (size_t first = 0; first < cells.size(); first += columns) {
    Value row = Value::List();
    for (size_t i = 0; i < columns; ++i) row.Push(static_cast<int>(cells[first + i]));
    grid.Push(row);
  }
  return grid;
}

}  // namespace

std::vector<int> ChipBoard::FreeNeighbours(int cell) const {
  std::vector<int> cells;
  for (int other = 0; other < kCells; ++other) {
    // Rows and columns are compared apart so that row ends do not touch: cells 4 and 5 are 4 + 1 =
    // 5 steps apart.
    const int distance =
        std::abs(other % kColumns - cell % kColumns) + std::abs(other / kColumns - cell / kColumns);
    if (distance == 1 && field[other] == kFree) cells.push_back(other);
  }
  return cells;
}

bool ChipBoard::Move(int from, int to) {
  ChipBoard next = *this;
  for (int arrow = 0; arrow < kArrows; ++arrow) {
    const int tip = Tip(next, arrow);
    if (!Reaches(arrow, from) || !Reaches(arrow, to) || (tip != from && tip != to)) continue;

    // It is dragged along or pushed on: either way it turns as the chip goes round it.
    const auto& square = kSquares[arrow];
    const auto behind = std::ranges::find(square, from) - square.begin();
    // For arrow 0 at rotation 0, a chip going from 2 to 1 drags the tip to 1 with step 1. A chip
    // going from 1 to 2 pushes it to 7 with step 3, a quarter turn back.
    const int step = square[(behind + 1) % kTurns] == to ? 1 : kTurns - 1;
    const int rotation = (arrows[arrow] + step) % kTurns;
    if (!HasRoom(next, arrow, square[rotation])) return false;
    // Stored at once, so the check of a later arrow sees where this one now points.
    next.arrows[arrow] = rotation;
  }
  std::swap(next.field[from], next.field[to]);
  *this = next;
  return true;
}

// Needs a gold chip on the board, which FromValue ensures; the arrows stay as they are.
void ChipBoard::PutGoldOnGoal() { std::swap(*std::ranges::find(field, kGold), field[kGoal]); }

Value ChipBoard::ToValue() const {
  return Value::Map(
      {{"field", WriteGrid(field, kColumns)}, {"arrows", WriteGrid(arrows, kArrowsAcross)}});
}

std::optional<ChipBoard> ChipBoard::FromValue(const Value& saved) {
  const auto codes = ReadGrid(saved["field"], kRows, kColumns, static_cast<int>(kGold));
  const auto turns = ReadGrid(saved["arrows"], kArrows / kArrowsAcross, kArrowsAcross, kTurns - 1);
  if (!codes || !turns) return std::nullopt;

  const ChipBoard start;
  ChipBoard board;
  std::ranges::copy(*turns, board.arrows.begin());
  for (int cell = 0; cell < kCells; ++cell) {
    board.field[cell] = static_cast<Cell>((*codes)[cell]);
    if ((board.field[cell] == kBlocked) != (start.field[cell] == kBlocked)) return std::nullopt;
  }
  // Also refuses code 2, which passes the range of 0 to 4 but is no kind of cell.
  if (!std::ranges::is_permutation(board.field, start.field)) return std::nullopt;
  return board;
}

}  // namespace ashenveil
