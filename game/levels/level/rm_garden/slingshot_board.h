#pragma once

#include <optional>

#include "engine/value.h"

namespace ashenveil {

// Three hits bring the badge down from the gazebo's rafters.
struct SlingshotBoard {
  static constexpr int kHitsToWin = 3;
  // The gauge's window. A runner on either edge is outside it.
  static constexpr double kWindowTop = -30;
  static constexpr double kWindowBottom = 15;

  static bool IsOnTarget(double runner) { return runner > kWindowTop && runner < kWindowBottom; }
  bool Solved() const { return hits == kHitsToWin; }

  Value ToValue() const { return Value::List({hits}); }
  static std::optional<SlingshotBoard> FromValue(const Value& saved) {
    const auto numbers = saved.AsInts(1, 0, kHitsToWin);
    if (!numbers) return std::nullopt;
    return SlingshotBoard{numbers->front()};
  }

  int hits = 0;
};

}  // namespace ashenveil
