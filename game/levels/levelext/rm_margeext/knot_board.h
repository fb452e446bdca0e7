#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// The knots on the wagon's door, walked through once each. From the last knot the walk goes along
// its row or column to one of the next two free knots either way, jumping gaps and knots already
// walked. Rows and columns count from 1, as in names and saves.
struct KnotBoard {
  enum Cell : int { kEmpty = -1, kDone = 0, kReachable = 1, kLast = 2, kFree = 3 };
  using Rows = std::vector<std::vector<int>>;

  // One row a line, "X" a knot; a row ends with its last knot.
  static KnotBoard FromPattern(const std::vector<std::string_view>& rows);
  static KnotBoard Start() { return {}; }
  static Rows StartRows();

  Rows rows = StartRows();

  int At(int row, int column) const;
  bool Fresh() const;  // nothing walked yet: any knot may begin
  bool CanMove(int row, int column) const;
  void Move(int row, int column);  // only where CanMove holds

  bool Solved() const;
  bool Stuck() const { return !Solved() && !Any(kReachable); }
  int RowCount() const { return static_cast<int>(rows.size()); }
  int ColumnCount() const;

  Value ToValue() const;
  // A save must keep the start board's shape, and its knots where they were.
  static std::optional<KnotBoard> FromValue(const Value& saved);
  bool operator==(const KnotBoard&) const = default;

 private:
  bool Any(int cell) const;
  void Reach(int row, int column, int row_step, int column_step, std::vector<bool>& reached);
};

}  // namespace ashenveil
