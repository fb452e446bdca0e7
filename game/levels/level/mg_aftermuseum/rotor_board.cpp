/*
 * Holds the five rings as ordered cell lists and turns one by swaps alone, so no icon is ever lost
 * or doubled.
 */
#include "game/levels/level/mg_aftermuseum/rotor_board.h"

namespace ashenveil {

std::span<const int> RotorBoard::Ring(int button) {
  static const std::array<std::vector<int>, kButtons> kRings{
      {{0, 1, 3, 2}, {2, 3, 4}, {5, 6, 4}, {6, 7, 8}, {8, 7, 9, 10}}};
  return kRings[button];
}

void RotorBoard::Turn(int button) {
  const std::span<const int> ring = Ring(button);
  // Each icon moves one place along the ring, the last to the front: on cells 2, 3, 4, icons a, b,
  // c become b, a, c and then c, a, b.
  for (const int cell : ring.subspan(1)) icons.Swap(ring.front(), cell);
}

std::optional<RotorBoard> RotorBoard::FromValue(const Value& saved) {
  return BoardOf<RotorBoard>(Icons::FromValue(saved));
}

}  // namespace ashenveil
