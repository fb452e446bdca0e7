#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// Five flowers on seven places. A flower moves along a link to a place that is empty.
struct FlowerBoard {
  static constexpr int kPlaces = 7;
  static constexpr int kFlowers = 5;
  static constexpr int kEmpty = 0;  // the flowers are 1 to kFlowers
  using Layout = std::array<int, kPlaces>;
  static constexpr Layout kGoal = {kEmpty, 5, 4, 3, 2, 1, kEmpty};

  Layout places = {kEmpty, 1, 3, 4, 2, 5, kEmpty};

  bool Move(int from, int to);  // false, with nothing changed, when it is not allowed

  bool Solved() const { return places == kGoal; }
  Value ToValue() const { return Value::ListOf(places); }
  static std::optional<FlowerBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
