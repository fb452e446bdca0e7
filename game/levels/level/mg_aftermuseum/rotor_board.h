#pragma once

#include <span>

#include "game/frames/permutation.h"

namespace ashenveil {

// Eleven icons on five overlapping rings. Each belongs in the cell of its own number.
struct RotorBoard {
  static constexpr int kCells = 11;
  static constexpr int kButtons = 5;
  using Icons = Permutation<kCells>;

  Icons icons = Icons::CountedFromOne({4, 2, 10, 5, 6, 11, 3, 8, 1, 7, 9});  // by cell

  static std::span<const int> Ring(int button);  // its cells, in the order of its turn
  void Turn(int button);

  bool Home(int cell) const { return icons[cell] == cell; }  // its own icon is in it
  bool Solved() const { return icons.Sorted(); }
  Value ToValue() const { return icons.ToValue(); }
  static std::optional<RotorBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
