#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// The mill door's lock: eight places round a hub, through which every move passes. Symbol k is at
// home on place k - 1, and leaves the board when it gets there.
struct SymbolBoard {
  static constexpr int kPlaces = 9;
  static constexpr int kHub = 8;
  static constexpr int kFree = 0;

  // Symbol 1, the sails, is home before play begins.
  std::array<int, kPlaces> state = {kFree, 8, 7, 5, 4, 3, 2, 6, kFree};

  bool IsFree(int place) const { return state[place] == kFree; }
  bool CanMove(int from, int to) const;
  void Move(int from, int to);
  bool Solved() const;

  Value ToValue() const { return Value::ListOf(state); }
  static std::optional<SymbolBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
