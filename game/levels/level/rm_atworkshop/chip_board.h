#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// Chips slide over a cross of cells, between which four arrows turn. The gold chip has to get from
// the left end to the right. Cells are numbered in reading order.
struct ChipBoard {
  enum class Cell { kFree = 0, kBlocked = 1, kSilver = 3, kGold = 4 };
  using enum Cell;

  static constexpr int kColumns = 5;
  static constexpr int kRows = 3;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kArrows = 4;
  static constexpr int kGoal = 9;

  // clang-format off
  std::array<Cell, kCells> field = {kBlocked, kSilver, kSilver, kSilver, kBlocked,
                                    kGold,    kSilver, kSilver, kFree,   kSilver,
                                    kBlocked, kFree,   kSilver, kSilver, kBlocked};
  // clang-format on
  std::array<int, kArrows> arrows = {0, 0, 2, 3};  // quarter turns anticlockwise from top right

  bool HasChip(int cell) const { return field[cell] == kSilver || field[cell] == kGold; }
  std::vector<int> FreeNeighbours(int cell) const;
  // To a free neighbour. False, with nothing changed, when an arrow has no room to turn.
  bool Move(int from, int to);
  void PutGoldOnGoal();

  bool Solved() const { return field[kGoal] == kGold; }
  Value ToValue() const;
  static std::optional<ChipBoard> FromValue(const Value& saved);
  bool operator==(const ChipBoard&) const = default;
};

}  // namespace ashenveil
