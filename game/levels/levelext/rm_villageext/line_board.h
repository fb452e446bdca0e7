#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// The pharmacy's lock: twelve studs joined by twenty lines, to be drawn in one stroke. The marker
// starts on the eleventh stud; going along a line that is drawn already starts the figure over.
// Studs and lines count from 0 here, and from 1 in a save.
struct LineBoard {
  static constexpr int kDots = 12;
  static constexpr int kLines = 20;
  static constexpr int kStart = 10;   // stud 11: one line only, like stud 12
  static constexpr int kFinish = 11;  // where every whole drawing ends

  int player = kStart;
  std::array<bool, kLines> field{};

  enum class Step { kRefused, kDrawn, kRedrawn };

  // The line between two studs, if they are joined.
  static std::optional<int> LineBetween(int from, int to);
  // Moves the marker to a stud joined to its own, and draws the line between them. A line drawn
  // before is a mistake, after which the caller starts the figure over.
  Step MoveTo(int dot);
  static LineBoard Drawn();  // the whole figure, ended on the last stud

  bool Solved() const;
  Value ToValue() const;
  static std::optional<LineBoard> FromValue(const Value& saved);
  bool operator==(const LineBoard&) const = default;
};

}  // namespace ashenveil
