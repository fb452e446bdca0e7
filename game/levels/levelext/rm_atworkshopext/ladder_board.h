#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// Twelve lamps on the loft hatch, burning in fixed pairs. A lamp is lit, and its partner after it,
// to keep them both burning; any other second lamp puts the first out again.
struct LadderBoard {
  static constexpr int kLights = 12;
  static constexpr std::array<int, kLights> kPartner = {8, 10, 7, 9, 5, 4, 11, 2, 0, 3, 1, 6};

  // What a press did, for the view to show.
  enum class Press {
    kSelected,    // the lamp is lit, waiting for its partner
    kDeselected,  // the same lamp again: it goes out
    kPaired,      // the partner: both burn for good
    kWrongPair,   // another lamp: both go out, and nothing changes
    kAlreadyLit,  // one of a found pair: it flickers with its partner
  };

  std::array<bool, kLights> lit{};
  std::optional<int> selected;  // never saved

  Press Light(int light);
  bool Solved() const;
  Value ToValue() const { return Value::ListOf(lit); }
  // A list of twelve flags, in which a lamp never burns without its partner.
  static std::optional<LadderBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
