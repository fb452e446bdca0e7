#pragma once

#include <algorithm>
#include <functional>

#include "engine/geometry.h"
#include "engine/random.h"

namespace ashenveil {

inline constexpr double kFullTurn = 2 * kPi;

// Brings an angle into 0 to 2 pi, both included.
double AngNorm(double angle);

// The form of `start` from which a turn to `end` takes the short way. Both lie in 0 to 2 pi.
double AngCloser(double start, double end);

struct Bearing {
  double angle = 0;  // anticlockwise on screen; straight right is 2 pi, not 0
  double distance = 0;
};
Bearing AngGip(Vec from, Vec to);

// A number from 1 to `count`, which is at least 2, other than `last`.
int DrawAnother(Random& random, int count, int last);

// A random order that differs from the given one, where there is such an order.
template <class List>
List TableShuffle(const List& list, Random& random) {
  List shuffled = list;
  if (std::ranges::adjacent_find(list, std::not_equal_to{}) == list.end()) return shuffled;
  while (shuffled == list) random.Shuffle(shuffled);
  return shuffled;
}

}  // namespace ashenveil
