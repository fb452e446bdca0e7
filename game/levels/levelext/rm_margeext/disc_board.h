#pragma once

#include <array>
#include <optional>

#include "game/frames/saved_numbers.h"

namespace ashenveil {

// Six discs of the wicket's lock, each at one of six steps of 60 degrees. A disc turns one step,
// and four of them turn a linked disc with them. Discs count from 1, as in names.
struct DiscBoard {
  static constexpr int kDiscs = 6;
  static constexpr int kSteps = 6;
  using Steps = std::array<int, kDiscs>;
  static constexpr Steps kStart = {2, 3, 2, 0, 1, 4};

  Steps steps = kStart;

  // The disc that turns with it, or 0.
  static int LinkOf(int disc);
  void Turn(int disc);  // and its linked disc

  int StepOf(int disc) const { return steps[disc - 1]; }
  bool Solved() const { return steps == Steps{}; }
  Value ToValue() const { return Value::ListOf(steps); }
  static std::optional<DiscBoard> FromValue(const Value& saved) {
    const auto read = SavedNumbers<kDiscs>(saved, 0, kSteps - 1);
    return read ? std::optional(DiscBoard{*read}) : std::nullopt;
  }
};

}  // namespace ashenveil
