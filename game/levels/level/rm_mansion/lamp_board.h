#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// The lock of Eric's tool bag: ten lamps in five pairs, which show their colour only while lit.
// Lamps 0 and 1 are a pair, 2 and 3 the next, and so on.
struct LampBoard {
  static constexpr int kPairs = 5;
  static constexpr int kLamps = 2 * kPairs;

  enum class Outcome {
    kLit,      // it waits for its partner
    kMatched,  // both stay lit
    kPutOut,   // the waiting lamp itself was pressed
    kMissed,   // the waiting lamp goes out
  };

  Outcome Press(int lamp);  // any lamp that is not yet found
  bool IsFound(int lamp) const { return found[lamp / 2]; }
  bool IsLit(int lamp) const { return IsFound(lamp) || lamp == pending; }
  bool Solved() const;

  Value ToValue() const;
  static std::optional<LampBoard> FromValue(const Value& saved);

  std::array<bool, kPairs> found{};
  std::optional<int> pending;
};

}  // namespace ashenveil
