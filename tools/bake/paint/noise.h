#pragma once

#include <cstdint>
#include <string_view>

#include "engine/geometry.h"

namespace ashenveil::bake {

uint64_t HashOf(std::string_view text);

// The painter's random numbers: the same on every machine for the same seed.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}

  double Roll();  // from 0 up to 1
  double Between(double low, double high) { return low + (high - low) * Roll(); }
  double Spread(double reach) { return Between(-reach, reach); }
  bool Chance(double odds) { return Roll() < odds; }
  Vec In(Rect box) { return {Between(box.x, box.x + box.w), Between(box.y, box.y + box.h)}; }
  Vec InDisc(double radius);

 private:
  uint64_t state_;
};

// Both lie roughly between -1 and 1 and change about once a unit. Noise is smooth; Clouds has
// finer and finer detail on top.
double Noise(double x, double y);
double Clouds(double x, double y);

}  // namespace ashenveil::bake
