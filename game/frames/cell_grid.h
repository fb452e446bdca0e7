#pragma once

// Squared boards: cells, the four directions, and a grid of small numbers that can be saved.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/value.h"
#include "game/frames/saved_numbers.h"

namespace ashenveil {

// Counted from 0, from the top left. Also serves as a step between two cells.
struct GridCell {
  int row = 0;
  int column = 0;

  constexpr GridCell operator+(GridCell step) const {
    return {row + step.row, column + step.column};
  }
  constexpr bool operator==(const GridCell&) const = default;
};

// A quarter turn anticlockwise from each to the next.
enum class Compass { kRight, kUp, kLeft, kDown };
inline constexpr std::array kCompassPoints{Compass::kRight, Compass::kUp, Compass::kLeft,
                                           Compass::kDown};

constexpr GridCell StepOf(Compass direction) {
  constexpr std::array<GridCell, 4> kSteps{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
  return kSteps[static_cast<int>(direction)];
}

template <int Rows, int Columns>
struct CellGrid {
  std::array<std::array<int, Columns>, Rows> rows{};

  // In reading order.
  static constexpr std::array<GridCell, Rows * Columns> Cells() {
    std::array<GridCell, Rows * Columns> cells;
    for (int i = 0; i < Rows * Columns; ++i) cells[i] = {i / Columns, i % Columns};
    return cells;
  }
  static constexpr bool Contains(GridCell cell) {
    return cell.row >= 0 && cell.row < Rows && cell.column >= 0 && cell.column < Columns;
  }

  constexpr int& operator[](GridCell cell) { return rows[cell.row][cell.column]; }
  constexpr int operator[](GridCell cell) const { return rows[cell.row][cell.column]; }
  constexpr bool operator==(const CellGrid&) const = default;

  std::vector<GridCell> Where(int content) const {
    std::vector<GridCell> found;
    for (const GridCell cell : Cells()) {
      if ((*this)[cell] == content) found.push_back(cell);
    }
    return found;
  }

  Value ToValue() const {
    Value saved = Value::List();
    for (const auto& row : rows) saved.Push(Value::ListOf(row));
    return saved;
  }

  // Nothing unless it has this shape, and only numbers from 0 to `most`.
  static std::optional<CellGrid> FromValue(const Value& saved, int most) {
    if (saved.items().size() != Rows) return std::nullopt;
    CellGrid grid;
    for (int row = 0; row < Rows; ++row) {
      const auto numbers = SavedNumbers<Columns>(saved.At(row), 0, most);
      if (!numbers) return std::nullopt;
      grid.rows[row] = *numbers;
    }
    return grid;
  }
};

}  // namespace ashenveil
