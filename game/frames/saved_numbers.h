#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// Nothing unless the save is a list of `Count` whole numbers from `min` to `max`.
template <int Count>
std::optional<std::array<int, Count>> SavedNumbers(const Value& saved, int min, int max) {
  const auto read = saved.AsInts(Count, min, max);
  if (!read) return std::nullopt;
  std::array<int, Count> numbers{};
  std::ranges::copy(*read, numbers.begin());
  return numbers;
}

// The board whose whole state is that part, if the part could be read.
template <class Board, class Part>
std::optional<Board> BoardOf(const std::optional<Part>& part) {
  return part ? std::optional(Board{*part}) : std::nullopt;
}

}  // namespace ashenveil
