/*
 * Keeps two pieces of state, a rotation for each tile and a cell for each part, over constant
 * tables for the figures, the start and the targets. IsOpen combines a tile's figure with its
 * rotation; check_dir and CanStep build on it to judge a move, which Step then carries out without
 * asking again. Turn changes only rotations and Step only parts, so a part stays on its cell when
 * the tile under it turns.
 */
#include "game/levels/levelext/mg_puzzleext/lock_board.h"

#include <algorithm>

namespace ashenveil {
namespace {

using Board = CellGrid<LockBoard::kRows, LockBoard::kColumns>;

constexpr Board kFigures{{{
    {2, 3, 1, 1, 3, 2},
    {3, 3, 2, 2, 3, 3},
    {3, 1, 2, 2, 3, 3},
    {2, 1, 1, 1, 3, 2},
}}};

// At these rotations the middle dead ends open outward, column 2 to the left and column 3 to the
// right, so a part can enter a target only from that side.
constexpr Board kStartRotations{{{
    {1, 2, 3, 1, 2, 0},
    {1, 2, 3, 1, 2, 1},
    {1, 2, 3, 1, 0, 1},
    {1, 2, 1, 2, 3, 2},
}}};

constexpr std::array<GridCell, LockBoard::kParts> kStartParts{{{3, 0}, {3, 5}, {0, 0}, {0, 5}}};
constexpr std::array<GridCell, LockBoard::kParts> kTargets{{{1, 2}, {1, 3}, {2, 2}, {2, 3}}};

// The sides a figure opens at rotation 0, in the order down, right, up, left: each rotation
// carries an open side one place on in that order.
constexpr std::array<std::array<bool, 4>, 3> kOpenSides{{
    {true, false, true, false},   // straight: down and up
    {true, false, false, false},  // dead end: down
    {true, false, false, true},   // corner: down and left
}};

int SideIndex(Compass side) {
  switch (side) {
    case Compass::kDown: return 0;
    case Compass::kRight: return 1;
    case Compass::kUp: return 2;
    case Compass::kLeft: return 3;
  }
  return 0;
}

Compass Opposite(Compass side) {
  switch (side) {
    case Compass::kDown: return Compass::kUp;
    case Compass::kRight: return Compass::kLeft;
    case Compass::kUp: return Compass::kDown;
    case Compass::kLeft: return Compass::kRight;
  }
  return side;
}

}  // namespace

LockBoard::LockBoard() : rotations_(kStartRotations), parts_(kStartParts) {}

LockBoard::Figure LockBoard::FigureAt(GridCell cell) { return Figure{kFigures[cell]}; }

bool LockBoard::IsMiddle(GridCell cell) {
  return std::ranges::find(kTargets, cell) != kTargets.end();
}

bool LockBoard::IsFixed(GridCell cell) {
  const bool corner =
      (cell.row == 0 || cell.row == kRows - 1) && (cell.column == 0 || cell.column == kColumns - 1);
  return corner || IsMiddle(cell);
}

GridCell LockBoard::TargetOf(int part) { return kTargets[part - 1]; }

std::optional<int> LockBoard::PartAt(GridCell cell) const {
  for (int part = 1; part <= kParts; ++part) {
    if (CellOf(part) == cell) return part;
  }
  return std::nullopt;
}

bool LockBoard::IsOpen(GridCell cell, Compass side) const {
  const auto& open = kOpenSides[static_cast<int>(FigureAt(cell)) - 1];
  // Undoes the rotation to look the side up at rotation 0. A corner at rotation 1 asked for right
  // gives (1 - 1 + 8) % 4 = 0, which is down and open. Adding 8 keeps the index from going
  // negative.
  return open[(SideIndex(side) - rotations_[cell] + 8) % 4];
}

bool LockBoard::check_dir(GridCell cell, Compass side, bool occupancy) const {
  // Contains comes first because CanStep may pass a cell beyond the edge, which must not index the
  // tables.
  return Board::Contains(cell) && IsOpen(cell, side) && !(occupancy && PartAt(cell));
}

bool LockBoard::CanStep(int part, Compass side) const {
  const GridCell from = CellOf(part);
  return IsOpen(from, side) && check_dir(from + StepOf(side), Opposite(side), true);
}

void LockBoard::Turn(GridCell cell) {
  if (!Board::Contains(cell) || IsFixed(cell)) return;
  // Adding 3 is one step back modulo 4, so rotation 0 becomes 3 without going negative.
  rotations_[cell] = (rotations_[cell] + 3) % 4;
}

void LockBoard::Step(int part, Compass side) { parts_[part - 1] = CellOf(part) + StepOf(side); }

void LockBoard::PlacePartsHome() { parts_ = kTargets; }

bool LockBoard::Solved() const { return parts_ == kTargets; }

Value LockBoard::ToValue() const {
  Value parts = Value::List();
  for (const GridCell cell : parts_)
    parts.Push(Value::ListOf(std::array{cell.row + 1, cell.column + 1}));
  return Value::Map({{"lockparts", parts}, {"rot", rotations_.ToValue()}});
}

std::optional<LockBoard> LockBoard::FromValue(const Value& saved) {
  const auto rotations = Board::FromValue(saved["rot"], 3);
  if (!rotations || saved["lockparts"].items().size() != kParts) return std::nullopt;
  LockBoard board;
  // Clears the start cells, or PartAt would take a part not yet read for one already placed there.
  board.parts_.fill({-1, -1});
  for (const GridCell cell : Board::Cells()) {
    // A fixed tile that has turned could wall a part in for good.
    if (IsFixed(cell) && (*rotations)[cell] != kStartRotations[cell]) return std::nullopt;
  }
  board.rotations_ = *rotations;
  for (int part = 0; part < kParts; ++part) {
    // The limit of 6 suits columns, so a row of 5 or 6 passes here and is refused by Contains.
    const auto cell = saved["lockparts"].At(part).AsInts(2, 1, kColumns);
    if (!cell) return std::nullopt;
    const GridCell at{(*cell)[0] - 1, (*cell)[1] - 1};
    if (!Board::Contains(at) || board.PartAt(at)) return std::nullopt;
    board.parts_[part] = at;
  }
  return board;
}

}  // namespace ashenveil
