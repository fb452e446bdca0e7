#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// The secret door's four star bolts. Each drags one or two others along; all must stand out.
struct StarBoard {
  static constexpr int kStars = 4;
  // The two stars that each one drags. A star named twice still moves once.
  static constexpr std::array<int, kStars> net1 = {2, 3, 1, 0};
  static constexpr std::array<int, kStars> net2 = {2, 0, 0, 2};

  std::array<bool, kStars> state = {true, true, true, true};  // true while a star is in

  void Press(int star);
  bool Solved() const { return state == std::array<bool, kStars>{}; }

  Value ToValue() const { return Value::ListOf(state); }
  static std::optional<StarBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
