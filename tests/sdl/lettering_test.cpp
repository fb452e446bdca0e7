#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/sdl/typefaces.h"

namespace ashenveil {
namespace {

// Each inked pixel, weighed by how far it lies, pixel by pixel: the slow way round.
Coverage SpreadByHand(const Coverage& ink, int width, double radius, double softness, int drop) {
  const int count = static_cast<int>(ink.size());
  const int reach = static_cast<int>(radius + softness);
  Coverage spread(ink.size());
  for (int i = 0; i < count; ++i) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const double strength = std::min((radius + softness - std::hypot(dx, dy)) / softness, 1.0);
        const int from = i - ((dy + drop) * width + dx + drop);
        if (strength <= 0 || from < 0 || from >= count) continue;
        const int share = static_cast<int>(strength * 256);
        spread[i] = std::max(spread[i], static_cast<uint8_t>(ink[from] * share >> 8));
      }
    }
  }
  return spread;
}

// Outlines and shadows: widths that leave a tail after each run of 16, and ink up to the edges.
TEST(Lettering, SpreadsInkAsFarAndAsSoftlyAsEachPixelByItself) {
  const struct {
    int width;
    int height;
    double radius;
    double softness;
    int drop;
  } cases[] = {{1, 1, 0, 1, 0},     {17, 9, 2, 1, 0},      {40, 23, 0, 4.4, 3},
               {33, 31, 5.5, 1, 0}, {64, 16, 2.7, 6.1, 4}, {7, 50, 1, 2.5, 1}};
  std::mt19937 random(7);
  for (const auto& [width, height, radius, softness, drop] : cases) {
    Coverage ink(static_cast<size_t>(width) * height);
    for (uint8_t& pixel : ink) {
      const unsigned roll = random() % 4;
      pixel = roll == 0 ? 255 : roll == 1 ? static_cast<uint8_t>(random() % 256) : 0;
    }
    ink.front() = ink.back() = 255;
    EXPECT_EQ(Spread(ink, width, radius, softness, drop),
              SpreadByHand(ink, width, radius, softness, drop))
        << width << "x" << height << ", radius " << radius << ", softness " << softness;
  }
}

}  // namespace
}  // namespace ashenveil
