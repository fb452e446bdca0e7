/*
 * Decides which pieces may change places, and builds a board from a saved value.
 */
#include "game/levels/level/rm_hunterhome/safe_board.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ashenveil {

bool SafeBoard::AreNeighbours(int a, int b) const {
  // Places 0 and 6 give 0 + 1 and touch; 5 and 6 give 5 + 1 and don't, being in different strips.
  const int along = std::abs(state[a] % kStrip - state[b] % kStrip);
  const int across = std::abs(state[a] / kStrip - state[b] / kStrip);
  return along + across == 1;
}

bool SafeBoard::Swap(int a, int b) {
  if (!AreNeighbours(a, b)) return false;
  state.Swap(a, b);
  return true;
}

std::optional<SafeBoard> SafeBoard::FromValue(const Value& saved) {
  return BoardOf<SafeBoard>(Places::FromValue(saved));
}

}  // namespace ashenveil
