#include "game/levels/level/rm_hunterhome/safe_board.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ashenveil {

bool SafeBoard::AreNeighbours(int a, int b) const {
  const int along = std::abs(state[a] % kStrip - state[b] % kStrip);
  const int across = std::abs(state[a] / kStrip - state[b] / kStrip);
  return along + across == 1;
}

bool SafeBoard::Swap(int a, int b) {
  if (!AreNeighbours(a, b)) return false;
  std::swap(state[a], state[b]);
  return true;
}

// A save counts places from 1.
Value SafeBoard::ToValue() const {
  Places numbers = state;
  for (int& number : numbers) ++number;
  return Value::ListOf(numbers);
}

std::optional<SafeBoard> SafeBoard::FromValue(const Value& saved) {
  const auto numbers = saved.AsInts(kPieces, 1, kPieces);
  if (!numbers) return std::nullopt;
  SafeBoard board;
  std::ranges::transform(*numbers, board.state.begin(), [](int number) { return number - 1; });
  if (!std::ranges::is_permutation(board.state, kWinState)) return std::nullopt;
  return board;
}

}  // namespace ashenveil
