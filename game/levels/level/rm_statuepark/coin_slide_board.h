#pragma once

#include <array>
#include <optional>

#include "engine/geometry.h"
#include "engine/value.h"

namespace ashenveil {

// The lock of the garden door: four coins slide on an upright rail and the three that cross it,
// each to an exit of its own. They pass freely over one another.
struct CoinSlideBoard {
  static constexpr int kCoins = 4;
  using Layout = std::array<Vec, kCoins>;
  static constexpr Layout kStart{{{-122, -114}, {0, -175}, {-122, 0}, {-122, 114}}};
  static constexpr Layout kExits{{{122, 116}, {2, 180}, {122, 2}, {122, -112}}};

  // One step towards the target, as far as the rails allow.
  void Pull(int coin, Vec target);
  // Seats the coin if it touches its own exit, and tells whether it did.
  bool Release(int coin);
  bool AtExit(int coin) const;
  bool Solved() const;

  Value ToValue() const;
  static std::optional<CoinSlideBoard> FromValue(const Value& saved);

  Layout coins = kStart;
};

}  // namespace ashenveil
