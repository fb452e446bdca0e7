#pragma once

#include <cstdint>
#include <string_view>

namespace ashenveil::bake::sound {

// Random numbers that are the same for the same text with every compiler and library.
class Dice {
 public:
  explicit Dice(std::string_view seed) {
    for (char letter : seed) state_ = (state_ ^ static_cast<uint8_t>(letter)) * kMultiplier;
  }

  double Between(double low, double high) {
    state_ = state_ * kMultiplier + 1;
    return low + (high - low) * static_cast<double>(state_ >> 40) / (1 << 24);
  }

 private:
  static constexpr uint64_t kMultiplier = 6364136223846793005U;
  uint64_t state_ = 1;
};

}  // namespace ashenveil::bake::sound
