#pragma once

#include "game/frames/cell_grid.h"

namespace ashenveil {

// One look ahead while a plan is followed.
struct ForestStride {
  enum class Outcome {
    kWalks,
    kHalts,    // a hedge ends an arrow that has moved
    kBlocked,  // an arrow that cannot move at all ends the run
  };

  int arrow = 0;
  Outcome outcome = Outcome::kWalks;
  GridCell cell;  // where the walker stands afterwards
};

struct ForestRun {
  std::vector<ForestStride> strides;
  bool reaches_exit = false;
};

// Three foggy mazes, each crossed by a plan of six arrows.
struct ForestBoard {
  using Fog = CellGrid<9, 11>;  // 1 where it still lies
  static constexpr int kLvlLast = 3;
  static constexpr int kPathLenMax = 6;

  explicit ForestBoard(int maze = 1);

  GridCell Start() const;
  std::vector<Compass> Solution() const;
  // An arrow leads on to the next corner, fork or clearing, or until a hedge stops it.
  ForestRun Run() const;

  bool Solved() const { return lvl == kLvlLast && Run().reaches_exit; }
  Value ToValue() const;
  static std::optional<ForestBoard> FromValue(const Value& saved);

  int lvl;
  std::vector<Compass> path;
  Fog fog;
};

}  // namespace ashenveil
