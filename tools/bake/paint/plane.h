#pragma once

#include <vector>

#include "engine/geometry.h"

namespace ashenveil::bake {

// One number a pixel: a mask, a height map or a colour channel.
struct Plane {
  Plane(int w, int h) : width(w), height(h), values(static_cast<size_t>(w) * h) {}

  float& At(int x, int y) { return values[y * width + x]; }
  float At(int x, int y) const { return values[y * width + x]; }
  // The rise per pixel to the right and downwards.
  Vec Slope(int x, int y) const {
    if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return {};
    return Vec{At(x + 1, y) - At(x - 1, y), At(x, y + 1) - At(x, y - 1)} / 2;
  }

  // Spreads every value over about twice `radius` each way.
  Plane Blurred(double radius) const;
  // A mask pushed outwards, or inwards for a negative distance.
  Plane Spread(double distance) const;
  // A mask with all that it encloses.
  Plane Filled() const;
  // Of a mask: the width of a bar, the radius of a disc.
  double Thickness() const;

  int width;
  int height;
  std::vector<float> values;
};

}  // namespace ashenveil::bake
