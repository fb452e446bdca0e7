#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "engine/value.h"
#include "game/frames/saved_numbers.h"

namespace ashenveil {

// The chest's lock: five drums, each with the symbols 1 to 8.
struct DrumBoard {
  static constexpr int kDrums = 5;
  static constexpr int kSymbols = 8;
  static constexpr std::array<int, kDrums> kEtalon{1, 2, 3, 4, 5};

  std::array<int, kDrums> state{4, 6, 5, 8, 3};

  void Turn(int drum) { state[drum] = state[drum] % kSymbols + 1; }
  // kDrums when all are right.
  int FirstWrongDrum() const {
    return static_cast<int>(std::ranges::mismatch(state, kEtalon).in1 - state.begin());
  }
  bool Solved() const { return state == kEtalon; }

  Value ToValue() const { return Value::ListOf(state); }
  static std::optional<DrumBoard> FromValue(const Value& saved) {
    return BoardOf<DrumBoard>(SavedNumbers<kDrums>(saved, 1, kSymbols));
  }
};

}  // namespace ashenveil
