/*
 * Blurs, grows, fills and measures masks held as one float a pixel. Blurred runs BlurRows in
 * pairs, Spread turns coverage into distances with SweepDistances and back again, and Filled
 * floods from the corner. Each returns a new plane and leaves its own untouched.
 */
#include "tools/bake/paint/plane.h"

#include <algorithm>

namespace ashenveil::bake {
namespace {

// A box blur along the rows, written out transposed so that a second call does the columns.
Plane BlurRows(const Plane& in, double radius) {
  const int whole = static_cast<int>(radius);
  // The fraction of the radius weighs the two pixels just past the window. For 2.5, five full
  // pixels and two halves make 6, which is 2 * 2.5 + 1.
  const float rim = static_cast<float>(radius - whole);
  const float scale = static_cast<float>(1 / (2 * radius + 1));
  const int last = in.width - 1;
  Plane out(in.height, in.width);
  for (int y = 0; y < in.height; ++y) {
    const float* row = &in.values[y * in.width];
    float sum = 0;
    for (int x = -whole; x <= whole; ++x) sum += row[std::clamp(x, 0, last)];
    for (int x = 0; x <= last; ++x) {
      const float ahead = row[std::min(x + whole + 1, last)];
      out.At(y, x) = (sum + rim * (ahead + row[std::max(x - whole - 1, 0)])) * scale;
      // Sliding the sum makes the cost of a pixel independent of the radius. Past the sides, the
      // border pixel is repeated.
      sum += ahead - row[std::max(x - whole, 0)];
    }
  }
  return out;
}

// Turns distances known at some pixels into distances everywhere, in two sweeps.
void SweepDistances(Plane& plane) {
  constexpr float kDiagonal = 1.38f;
  for (const int way : {1, -1}) {
    for (int row = 1; row < plane.height; ++row) {
      const int y = way > 0 ? row : plane.height - 1 - row;
      // The outer columns are only read, so that x - 1 and x + 1 stay inside; they keep their
      // starting values.
      for (int column = 1; column < plane.width - 1; ++column) {
        const int x = way > 0 ? column : plane.width - 1 - column;
        const float straight = std::min(plane.At(x - way, y), plane.At(x, y - way));
        const float slant = std::min(plane.At(x - 1, y - way), plane.At(x + 1, y - way));
        plane.At(x, y) = std::min({plane.At(x, y), straight + 1, slant + kDiagonal});
      }
    }
  }
}

}  // namespace

Plane Plane::Blurred(double radius) const {
  if (radius <= 0 || values.empty()) return *this;
  // The number of passes must be even, or the result would stay transposed. Two box blurs each way
  // add up to a tent-shaped one.
  return BlurRows(BlurRows(BlurRows(BlurRows(*this, radius), radius), radius), radius);
}

Plane Plane::Spread(double distance) const {
  const bool inwards = distance < 0;
  Plane spread = *this;
  for (float& value : spread.values) {
    const float gap = inwards ? value : 1 - value;
    // Partial cover counts as a fraction of a pixel, which keeps the edge smooth; pixels with
    // almost none start out as far away.
    value = gap < 0.95f ? gap : 1e6f;
  }
  SweepDistances(spread);
  for (float& value : spread.values) {
    // For a distance of 3, a pixel 3.5 away from full cover gets 3 + 1 - 3.5 = 0.5, and one 4 away
    // gets nothing.
    const float reached = std::clamp(static_cast<float>(std::abs(distance)) + 1 - value, 0.f, 1.f);
    value = inwards ? 1 - reached : reached;
  }
  return spread;
}

Plane Plane::Filled() const {
  Plane filled(width, height);
  std::ranges::fill(filled.values, 1.f);
  std::vector<int> outside;
  const auto reach = [&](int index) {
    if (index < 0 || index >= width * height) return;
    // A value below 1 in `filled` marks a pixel already visited. Cover above 0.9 is a wall, while
    // softer edge pixels take their own value back.
    if (filled.values[index] < 1 || values[index] > 0.9f) return;
    filled.values[index] = values[index];
    outside.push_back(index);
  };
  // The top left pixel has to lie outside the shape; if it is covered, the flood never starts and
  // the result is solid.
  for (reach(0); !outside.empty();) {
    const int index = outside.back();
    outside.pop_back();
    for (const int step : {1, -1, width, -width}) reach(index + step);
  }
  return filled;
}

double Plane::Thickness() const {
  double area = 0;
  double edge = 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec slope = Slope(x, y);
      area += At(x, y);
      edge += std::sqrt(slope.x * slope.x + slope.y * slope.y);
    }
  }
  // The slopes add up to the length of the outline. A bar of 10 by 100 gives 2 * 1000 / 221, about
  // 9. Starting `edge` at 1 makes an empty mask come out as 0.
  return 2 * area / edge;
}

}  // namespace ashenveil::bake
