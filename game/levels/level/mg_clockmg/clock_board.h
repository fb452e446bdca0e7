#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// Four dials, each of which turns its own owl and drags one or two others along.
class ClockBoard {
 public:
  static constexpr int kDials = 4;
  // Of the handles as drawn, so that they do not give the owls' angles away.
  static constexpr std::array<double, kDials> kAngOffset{0.15, -0.15, 0.3, -0.3};
  // How far each dial has been wound from the aligned clock at the start.
  static constexpr std::array<double, kDials> kStartTurns{1.5, -1.5, 1.5, -1.5};

  ClockBoard();

  double ang(int dial) const { return angles_[dial]; }  // from 0 to 2 pi
  void Turn(int dial, double amount);
  double LargestGap() const;  // between two neighbouring owls, the short way round

  bool Solved() const;
  Value ToValue() const;
  static std::optional<ClockBoard> FromValue(const Value& saved);

 private:
  std::array<double, kDials> angles_{};
};

}  // namespace ashenveil
