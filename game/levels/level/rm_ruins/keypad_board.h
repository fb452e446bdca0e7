#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// The lock of the school's back door.
struct KeypadBoard {
  static constexpr int kKeys = 10;
  static constexpr std::array kCode{9, 1, 3};

  bool IsFull() const { return entered.size() == kCode.size(); }
  bool Holds(int digit) const;
  // Nothing once the entry has gone wrong, or is full.
  std::optional<int> NextDigit() const;
  bool Solved() const;

  Value ToValue() const;
  static std::optional<KeypadBoard> FromValue(const Value& saved);  // never a full one

  std::vector<int> entered;
};

}  // namespace ashenveil
