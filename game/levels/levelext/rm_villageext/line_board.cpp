/*
 * Keeps the rules of the one-stroke figure: which studs are joined, what a move does to the marker
 * and the lines, and which saves are accepted. Moves and saves both rest on one table of joined
 * pairs, which counts studs from 1 while the player counts from 0, so 1 is added where the two
 * meet.
 */
#include "game/levels/levelext/rm_villageext/line_board.h"

#include <algorithm>
#include <utility>

namespace ashenveil {
namespace {

// Line n joins these two studs, counted from 1 as the figure is drawn.
constexpr std::array<std::pair<int, int>, LineBoard::kLines> kEnds = {{
    {1, 2}, {2, 3}, {3, 4}, {4, 8}, {8, 12}, {1, 5},  {2, 5},  {2, 6},  {4, 6},  {4, 7},
    {5, 6}, {6, 7}, {7, 8}, {5, 9}, {6, 9},  {6, 10}, {7, 10}, {8, 10}, {9, 11}, {9, 10},
}};

}  // namespace

std::optional<int> LineBoard::LineBetween(int from, int to) {
  for (int line = 0; line < kLines; ++line) {
    const auto [a, b] = kEnds[line];
    if ((a == from + 1 && b == to + 1) || (a == to + 1 && b == from + 1)) return line;
  }
  return std::nullopt;
}

LineBoard::Step LineBoard::MoveTo(int dot) {
  const std::optional<int> line = LineBetween(player, dot);
  if (!line || Solved()) return Step::kRefused;
  // The marker moves even along a line drawn before; that line simply stays drawn.
  player = dot;
  return std::exchange(field[*line], true) ? Step::kRedrawn : Step::kDrawn;
}

// Studs 11 and 12 alone have an odd number of lines, so a full stroke from 11 must end on 12.
LineBoard LineBoard::Drawn() {
  LineBoard board;
  board.player = kFinish;
  board.field.fill(true);
  return board;
}

bool LineBoard::Solved() const { return std::ranges::all_of(field, std::identity{}); }

Value LineBoard::ToValue() const {
  Value drawn = Value::List();
  for (const bool line : field) drawn.Push(line ? 1 : 0);
  return Value::Map({{"player", player + 1}, {"field", drawn}});
}

std::optional<LineBoard> LineBoard::FromValue(const Value& saved) {
  const int player = saved["player"].AsInt(0);
  const auto field = saved["field"].AsInts(kLines, 0, 1);
  if (player < 1 || player > kDots || !field) return std::nullopt;
  LineBoard board;
  board.player = player - 1;
  std::ranges::transform(*field, board.field.begin(), [](int drawn) { return drawn == 1; });
  // The marker stands at the start until a line is drawn, and then at the end of a drawn one.
  const bool begun = std::ranges::any_of(board.field, std::identity{});
  bool at_a_line = false;
  for (int line = 0; line < kLines; ++line) {
    const auto [a, b] = kEnds[line];
    at_a_line = at_a_line || (board.field[line] && (a == player || b == player));
  }
  if (begun ? !at_a_line : board.player != kStart) return std::nullopt;
  return board;
}

}  // namespace ashenveil
