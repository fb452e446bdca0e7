#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "engine/value.h"
#include "game/frames/saved_numbers.h"

namespace ashenveil {

// Six stones in six slots, of which any two can be swapped. Stone n belongs in the nth slot.
struct ReliefBoard {
  static constexpr int kStones = 6;
  using Order = std::array<int, kStones>;
  static constexpr Order kSolved = {1, 2, 3, 4, 5, 6};

  Order order = {4, 6, 1, 5, 3, 2};

  int SlotOf(int stone) const {
    return static_cast<int>(std::ranges::find(order, stone) - order.begin());
  }
  bool IsHome(int stone) const { return order[stone - 1] == stone; }
  void Swap(int stone, int other) { std::swap(order[SlotOf(stone)], order[SlotOf(other)]); }

  bool Solved() const { return order == kSolved; }
  Value ToValue() const { return Value::ListOf(order); }

  static std::optional<ReliefBoard> FromValue(const Value& saved) {
    const auto stones = SavedNumbers<kStones>(saved, 1, kStones);
    if (!stones || !std::ranges::is_permutation(*stones, kSolved)) return std::nullopt;
    return ReliefBoard{*stones};
  }
};

}  // namespace ashenveil
