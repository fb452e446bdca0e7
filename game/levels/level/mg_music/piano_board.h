#pragma once

#include "game/frames/cell_grid.h"

namespace ashenveil {

struct PianoKey {
  int number = 0;
  const char* note = "";
  std::vector<GridCell> mask;  // the lamps that it switches
};

// From the lowest note to the highest.
const std::vector<PianoKey>& PianoKeys();

// Three panels of lamps, to be lit in their patterns one after the other.
struct PianoBoard {
  using Lamps = CellGrid<3, 3>;
  static constexpr int kLevels = 3;

  int lvl = 1;
  std::array<Lamps, kLevels> map{};

  static const Lamps& Target(int level);
  Lamps& lamps() { return map[lvl - 1]; }
  void Press(const PianoKey& key);
  bool LevelPassed() const { return map[lvl - 1] == Target(lvl); }

  bool Solved() const { return lvl == kLevels && LevelPassed(); }
  Value ToValue() const;
  static std::optional<PianoBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
