#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace ashenveil {

// The same seed gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  // From 0 up to, but not including, 1.
  double Real() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Real(double min, double max) { return min + (max - min) * Real(); }
  // Both ends included.
  int Int(int min, int max) { return min + static_cast<int>(Real() * (max - min + 1)); }

  template <class Range>
  auto& Pick(Range& range) {
    return range[Int(0, static_cast<int>(std::size(range)) - 1)];
  }
  template <class Range>
  void Shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) {
      std::swap(range[i], range[Int(0, i)]);
    }
  }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

}  // namespace ashenveil
