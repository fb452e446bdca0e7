/*
 * The index of an entry is the place and its value the piece there, so a board is solved when the
 * entries ascend. ToValue and FromValue shift by one between the board and the save.
 */
#pragma once

// Boards on which numbered pieces change places. Pieces and places count from 0, and from 1 in a
// save.

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "engine/value.h"
#include "game/frames/saved_numbers.h"

namespace ashenveil {

template <int Count>
struct Permutation {
  // Starts as all zeros, which is no valid order for more than one piece; InOrder gives a valid
  // one.
  std::array<int, Count> entries{};

  static constexpr Permutation InOrder() {
    Permutation order;
    std::iota(order.entries.begin(), order.entries.end(), 0);
    return order;
  }
  // For example, 3, 1, 2 becomes 2, 0, 1.
  static constexpr Permutation CountedFromOne(std::array<int, Count> numbers) {
    for (int& number : numbers) --number;
    return {numbers};
  }

  constexpr int operator[](int index) const { return entries[index]; }
  constexpr bool operator==(const Permutation&) const = default;
  // Gives Count when the entry is absent.
  constexpr int IndexOf(int entry) const {
    return static_cast<int>(std::ranges::find(entries, entry) - entries.begin());
  }
  constexpr void Swap(int a, int b) { std::swap(entries[a], entries[b]); }
  constexpr bool Sorted() const { return std::ranges::is_sorted(entries); }

  Value ToValue() const {
    Value saved = Value::List();
    for (const int entry : entries) saved.Push(entry + 1);
    return saved;
  }

  // Nothing unless every number is there exactly once.
  static std::optional<Permutation> FromValue(const Value& saved) {
    const auto numbers = SavedNumbers<Count>(saved, 1, Count);
    if (!numbers) return std::nullopt;
    const Permutation read = CountedFromOne(*numbers);
    // The range check alone would let 1, 1, 3 through, with one piece doubled and another lost.
    if (!std::ranges::is_permutation(read.entries, InOrder().entries)) return std::nullopt;
    return read;
  }
};

}  // namespace ashenveil
