#pragma once

#include <array>
#include <optional>

#include "engine/value.h"

namespace ashenveil {

// The rings that lock the fountain's cover. Each lamp burns while all of its rings stand upright.
struct FountainBoard {
  struct Ring {
    int positions;
    int lamp;
  };
  static constexpr int kRingCount = 11;
  static constexpr int kLampCount = 3;
  // The last two are the discs that the player brings.
  static constexpr std::array<Ring, kRingCount> kRings = {
      {{4, 0}, {4, 0}, {4, 0}, {3, 1}, {3, 1}, {3, 1}, {4, 2}, {4, 2}, {4, 2}, {4, 0}, {3, 2}}};

  // How far each ring is turned from upright.
  std::array<int, kRingCount> turns = {1, 2, 3, 2, 1, 0, 0, 2, 1, 0, 0};

  static FountainBoard Upright() { return {.turns = {}}; }

  void Turn(int ring);
  bool Burns(int lamp) const;
  bool Solved() const { return turns == Upright().turns; }

  Value ToValue() const;
  static std::optional<FountainBoard> FromValue(const Value& saved);
};

}  // namespace ashenveil
