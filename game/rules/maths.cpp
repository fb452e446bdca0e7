/*
 * Angle arithmetic in radians, and a random draw without repeats.
 */
#include "game/rules/maths.h"

#include <cmath>

namespace ashenveil {

double AngNorm(double angle) {
  if (angle >= 0 && angle <= kFullTurn) return angle;
  // fmod keeps the sign: -pi/2 stays negative and becomes 3 pi/2, while 4 pi leaves 0 and gives 2
  // pi.
  const double rest = std::fmod(angle, kFullTurn);
  if (angle > 0) return rest == 0 ? kFullTurn : rest;
  return rest == 0 ? 0 : rest + kFullTurn;
}

double AngCloser(double start, double end) {
  if (std::abs(start - end) <= kPi) return start;
  // From 0.1 to 6, start becomes about 6.38.
  return start > end ? start - kFullTurn : start + kFullTurn;
}

int DrawAnother(Random& random, int count, int last) {
  // With a count of 1 and last 1, the loop would never end.
  int drawn = last;
  while (drawn == last) drawn = random.Int(1, count);
  return drawn;
}

Bearing AngGip(Vec from, Vec to) {
  if (from == to) return {};
  // Screen y grows downwards, hence the swapped subtraction.
  const double angle = std::atan2(from.y - to.y, to.x - from.x);
  return {angle > 0 ? angle : angle + kFullTurn, (to - from).Length()};
}

}  // namespace ashenveil
