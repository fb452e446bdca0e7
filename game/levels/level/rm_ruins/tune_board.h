#pragma once

#include <optional>

#include "engine/value.h"

namespace ashenveil {

// The six lamps of Ada's piano, numbered from 0 in the order of her tune.
struct TuneBoard {
  static constexpr int kLamps = 6;

  enum class Outcome {
    kLit,
    kFalseStart,  // a wrong first note costs nothing
    kWrongNote,   // all lamps go out
  };

  Outcome Press(int lamp);
  bool IsLit(int lamp) const { return lamp < played; }
  bool Solved() const { return played == kLamps; }

  Value ToValue() const;
  static std::optional<TuneBoard> FromValue(const Value& saved);

  int played = 0;
};

}  // namespace ashenveil
