/*
 * Keeps the state of a knot-walking puzzle as rows of cell values, which may differ in length. A
 * move marks the knot stepped on as the last one, turns the previous last one to done, and works
 * out afresh which knots can be stepped on next. Rows and columns count from 1 in the methods and
 * from 0 in storage.
 */
#include "game/levels/levelext/rm_margeext/knot_board.h"

#include <algorithm>

namespace ashenveil {
namespace {

// Every knot can be walked through once; a walk exists, though most do not get far.
constexpr std::string_view kPattern[] = {"X.XX", ".XX.X", "XX.X", "..X.X", "X.XX"};
constexpr int kReach = 3;  // cells counted by a scan, the knot it starts from among them

}  // namespace

KnotBoard KnotBoard::FromPattern(const std::vector<std::string_view>& pattern) {
  Rows rows;
  for (const std::string_view line : pattern) {
    std::vector<int>& row = rows.emplace_back();
    for (const char cell : line) row.push_back(cell == 'X' ? kFree : kEmpty);
  }
  return KnotBoard{std::move(rows)};
}

KnotBoard::Rows KnotBoard::StartRows() {
  return FromPattern({std::begin(kPattern), std::end(kPattern)}).rows;
}

// Positions off the board or past the end of a short row read as empty, so scans need no check of
// each row's length.
int KnotBoard::At(int row, int column) const {
  if (row < 1 || row > RowCount()) return kEmpty;
  const std::vector<int>& cells = rows[row - 1];
  return column >= 1 && column <= static_cast<int>(cells.size()) ? cells[column - 1] : kEmpty;
}

int KnotBoard::ColumnCount() const {
  size_t longest = 0;
  for (const auto& row : rows) longest = std::max(longest, row.size());
  return static_cast<int>(longest);
}

bool KnotBoard::Any(int cell) const {
  return std::ranges::any_of(rows,
                             [cell](const auto& row) { return std::ranges::count(row, cell) > 0; });
}

bool KnotBoard::Fresh() const { return !Any(kDone) && !Any(kLast) && !Any(kReachable); }

// The first step may go to any free knot. After a dead end nothing is reachable and the board is
// not fresh, so no move is left.
bool KnotBoard::CanMove(int row, int column) const {
  const int cell = At(row, column);
  return cell == kReachable || (Fresh() && cell == kFree);
}

bool KnotBoard::Solved() const { return !Any(kFree) && !Any(kReachable); }

void KnotBoard::Reach(int row, int column, int row_step, int column_step,
                      std::vector<bool>& reached) {
  int counted = 0;
  for (int r = row, c = column; r >= 1 && r <= RowCount() && c >= 1 && c <= ColumnCount();
       r += row_step, c += column_step) {
    const int cell = At(r, c);
    // Gaps and walked knots are passed over without being counted. From row 1, column 1 of the
    // start board, the scan down skips the gaps in rows 2 and 4 and marks rows 3 and 5.
    if (cell != kFree && cell != kReachable) continue;
    rows[r - 1][c - 1] = kReachable;
    reached[(r - 1) * ColumnCount() + c - 1] = true;
    if (++counted == kReach) return;
  }
}

// Expects a knot that CanMove accepts, as nothing is checked here.
void KnotBoard::Move(int row, int column) {
  std::vector<bool> reached(static_cast<size_t>(RowCount() * ColumnCount()), false);
  Reach(row, column, 1, 0, reached);
  Reach(row, column, -1, 0, reached);
  Reach(row, column, 0, 1, reached);
  Reach(row, column, 0, -1, reached);
  for (int r = 1; r <= RowCount(); ++r) {
    for (int c = 1; c <= static_cast<int>(rows[r - 1].size()); ++c) {
      int& cell = rows[r - 1][c - 1];
      if (cell == kReachable && !reached[(r - 1) * ColumnCount() + c - 1]) cell = kFree;
      if (cell == kLast) cell = kDone;
    }
  }
  // Set after the loop, which would otherwise turn this knot to done at once.
  rows[row - 1][column - 1] = kLast;
}

std::optional<KnotBoard> KnotBoard::FromValue(const Value& saved) {
  const KnotBoard start = Start();
  if (!saved.IsList() || saved.items().size() != start.rows.size()) return std::nullopt;
  KnotBoard board{Rows{}};
  for (size_t r = 0; r < start.rows.size(); ++r) {
    const size_t length = start.rows[r].size();
    const auto cells = saved.At(r).AsInts(length, kEmpty, kFree);
    if (!cells) return std::nullopt;
    for (size_t c = 0; c < length; ++c) {
      // Gaps must lie exactly where the start board has them.
      if (((*cells)[c] == kEmpty) != (start.rows[r][c] == kEmpty)) return std::nullopt;
    }
    board.rows.push_back(*cells);
  }
  int last = 0;
  for (const auto& row : board.rows) last += static_cast<int>(std::ranges::count(row, kLast));
  // None is fine, as on an untouched board.
  if (last > 1) return std::nullopt;
  return board;
}

Value KnotBoard::ToValue() const {
  Value saved = Value::List();
  for (const auto& row : rows) saved.Push(Value::ListOf(row));
  return saved;
}

}  // namespace ashenveil
