#pragma once

#include <array>
#include <optional>

#include "engine/random.h"
#include "engine/value.h"

namespace ashenveil {

// The veranda lid: twelve picture tiles in three rows of four, each some quarter turns away from
// upright. A press turns one tile a quarter back; a shuffle turns a tile and its neighbours on.
struct VerandaBoard {
  static constexpr int kTiles = 12;
  static constexpr int kRowLength = 4;
  static constexpr int kShufflePresses = 6;

  std::array<int, kTiles> turns{};  // counted from 0, quarter turns anticlockwise

  static VerandaBoard Shuffled(Random& random);

  void Press(int tile);
  void shufle_click(int tile);  // one press of a shuffle

  bool Solved() const;
  Value ToValue() const { return Value::ListOf(turns); }
  static std::optional<VerandaBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
