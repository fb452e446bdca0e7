#pragma once

#include <array>
#include <optional>

#include "engine/value.h"
#include "game/frames/permutation.h"

namespace ashenveil {

// The safe's door: twelve pieces in two strips of six. Pieces and places count from 0, the left
// strip first, and piece k starts on place k.
struct SafeBoard {
  static constexpr int kStrip = 6;
  static constexpr int kPieces = 2 * kStrip;
  using Places = Permutation<kPieces>;
  static constexpr Places kWinState{{2, 4, 6, 1, 8, 9, 0, 11, 5, 3, 7, 10}};

  Places state = Places::InOrder();  // the place of each piece

  bool AreNeighbours(int a, int b) const;
  bool IsMirrored(int piece) const { return state[piece] / kStrip != piece / kStrip; }
  bool Swap(int a, int b);  // false unless they are neighbours
  bool Solved() const { return state == kWinState; }

  Value ToValue() const { return state.ToValue(); }
  static std::optional<SafeBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
