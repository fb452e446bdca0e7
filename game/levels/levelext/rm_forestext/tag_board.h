#pragma once

#include <array>
#include <optional>

#include "game/frames/permutation.h"

namespace ashenveil {

// Five paper tags on the five bottles in the pine's hollow. Any two tags can change places; tag n
// belongs on the nth bottle, under the flower that it shows.
struct TagBoard {
  static constexpr int kTags = 5;
  using Order = Permutation<kTags>;  // by bottle, the tag that lies on it

  // One cycle of all five, so that four swaps are the fewest that sort it.
  Order order = Order::CountedFromOne({5, 3, 1, 2, 4});

  // Counted from 1, as in the names of the tags.
  int TagOn(int bottle) const { return order[bottle - 1] + 1; }
  int BottleOf(int tag) const { return order.IndexOf(tag - 1) + 1; }
  void Swap(int tag, int other) { order.Swap(BottleOf(tag) - 1, BottleOf(other) - 1); }

  bool Solved() const { return order.Sorted(); }
  Value ToValue() const { return order.ToValue(); }
  static std::optional<TagBoard> FromValue(const Value& saved) {
    const auto read = Order::FromValue(saved);
    return read ? std::optional(TagBoard{*read}) : std::nullopt;
  }
};

}  // namespace ashenveil
