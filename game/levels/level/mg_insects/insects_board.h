#pragma once

#include "game/frames/cell_grid.h"

namespace ashenveil {

// Insects, numbered from 1, slide until something stops them. All but the last have a mark.
class InsectsBoard {
 public:
  static constexpr int kInsects = 6;
  static constexpr int kMarked = 5;

  InsectsBoard();
  static InsectsBoard SolvedLayout();

  GridCell CellOf(int insect) const { return cells_.Where(insect).front(); }
  bool IsFree(GridCell cell) const;
  void Slide(int insect, Compass direction);
  // The insect whose mark that cell is.
  static std::optional<int> MarkAt(GridCell cell);

  bool Solved() const;
  Value ToValue() const { return cells_.ToValue(); }
  static std::optional<InsectsBoard> FromValue(const Value& saved);

 private:
  CellGrid<9, 9> cells_;
};

}  // namespace ashenveil
