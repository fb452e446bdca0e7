/*
 * Works out where a plan of arrows leads through one of three fixed mazes, without drawing
 * anything. Run walks from the start square, taking each arrow in turn over the maze's text rows,
 * and records the squares as strides that can be replayed later. The maze texts stay constant; a
 * board holds just its maze number, the plan and the fog, and these are what is saved and checked
 * on loading.
 */
#include "game/levels/level/mg_toworkshop/forest_board.h"

#include <string_view>

namespace ashenveil {
namespace {

using enum Compass;
using Outcome = ForestStride::Outcome;

constexpr char kHedge = '#';
constexpr char kStart = 'P';
constexpr char kExit = 'O';

struct Maze {
  std::array<std::string_view, 9> rows;
  std::array<Compass, ForestBoard::kPathLenMax> solution;

  char At(GridCell cell) const { return rows[cell.row][cell.column]; }
  // Has no bounds check: the closed ring of hedge keeps a walker's neighbours inside the rows.
  bool Opens(GridCell cell, Compass side) const { return At(cell + StepOf(side)) != kHedge; }
  bool IsStoppingCell(GridCell cell) const {
    // A square stops the walker if it opens along both axes. Straight corridors and dead ends do
    // not.
    return (Opens(cell, kLeft) || Opens(cell, kRight)) && (Opens(cell, kUp) || Opens(cell, kDown));
  }
};

// clang-format off
constexpr std::array<Maze, ForestBoard::kLvlLast> kMazes{{
    {{
         "###########",
         "#.........#",
         "#.#.#.....#",
         "#.#...#...#",
         "#.#...###.#",
         "#.#.#.#.#.#",
         "#.....#.#.#",
         "#P###....O#",
         "###########",
     },
     {kUp, kRight, kRight, kDown, kRight, kRight}},
    {{
         "###########",
         "#........O#",
         "#.#.#...#.#",
         "#.#.#..#..#",
         "#.#.#.###.#",
         "#.........#",
         "###.##.##.#",
         "#P.....#..#",
         "###########",
     },
     {kRight, kRight, kUp, kRight, kUp, kUp}},
    {{
         "###########",
         "#P.......##",
         "#.##.#.#.##",
         "#.##.#....#",
         "#..#.#.#..#",
         "#.........#",
         "#...####.##",
         "#.#....#.O#",
         "###########",
     },
     {kRight, kDown, kRight, kRight, kDown, kRight}},
}};
// clang-format on

}  // namespace

ForestBoard::ForestBoard(int maze) : lvl(maze) {
  for (auto& row : fog.rows) row.fill(1);
}

GridCell ForestBoard::Start() const {
  const auto cells = Fog::Cells();
  return *std::ranges::find(cells, kStart,
                            [this](GridCell cell) { return kMazes[lvl - 1].At(cell); });
}

std::vector<Compass> ForestBoard::Solution() const {
  const auto& solution = kMazes[lvl - 1].solution;
  return {solution.begin(), solution.end()};
}

ForestRun ForestBoard::Run() const {
  const Maze& maze = kMazes[lvl - 1];
  ForestRun run;
  GridCell cell = Start();
  for (int arrow = 0; arrow < std::ssize(path); ++arrow) {
    if (!maze.Opens(cell, path[arrow])) {
      run.strides.push_back({arrow, Outcome::kBlocked, cell});
      return run;
    }
    do {
      // In maze 1, up from the start stops after one square, where a way opens to the right; right
      // then crosses column 2 and stops at column 3.
      cell = cell + StepOf(path[arrow]);
      run.strides.push_back({arrow, Outcome::kWalks, cell});
    } while (!maze.IsStoppingCell(cell) && maze.Opens(cell, path[arrow]));
    if (!maze.IsStoppingCell(cell)) run.strides.push_back({arrow, Outcome::kHalts, cell});
  }
  // Only the last square counts: a plan that crosses the exit and walks on fails, and so does one
  // whose last arrow is blocked there.
  run.reaches_exit = maze.At(cell) == kExit;
  return run;
}

Value ForestBoard::ToValue() const {
  Value arrows = Value::List();
  for (const Compass arrow : path) arrows.Push(static_cast<int>(arrow) + 1);
  return Value::Map({{"lvl", lvl}, {"path", arrows}, {"fog", fog.ToValue()}});
}

std::optional<ForestBoard> ForestBoard::FromValue(const Value& saved) {
  ForestBoard board(saved["lvl"].AsInt());
  const auto fog = Fog::FromValue(saved["fog"], 1);
  const auto arrows = saved["path"].AsInts(saved["path"].items().size(), 1, kCompassPoints.size());
  // A full plan is run at once, and never saved.
  if (board.lvl < 1 || board.lvl > kLvlLast || !fog || !arrows || arrows->size() >= kPathLenMax) {
    return std::nullopt;
  }
  board.fog = *fog;
  // Saved arrows count from 1, so kCompassPoints must list the directions in the order of their
  // enum values.
  for (const int arrow : *arrows) board.path.push_back(kCompassPoints[arrow - 1]);
  return board;
}

}  // namespace ashenveil
