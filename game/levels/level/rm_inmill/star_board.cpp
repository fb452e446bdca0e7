/*
 * Flips a pressed star with those it drags, and rejects a saved list unless it holds exactly
 * kStars booleans.
 */
#include "game/levels/level/rm_inmill/star_board.h"

namespace ashenveil {

void StarBoard::Press(int star) {
  for (int other = 0; other < kStars; ++other) {
    // From all in, Press(1) flips 0, 1 and 3.
    if (other == star || other == net1[star] || other == net2[star]) state[other] = !state[other];
  }
}

std::optional<StarBoard> StarBoard::FromValue(const Value& saved) {
  if (saved.items().size() != kStars) return std::nullopt;
  StarBoard board;
  for (int star = 0; star < kStars; ++star) {
    if (!saved.At(star).IsBool()) return std::nullopt;
    board.state[star] = saved.At(star).AsBool();
  }
  return board;
}

}  // namespace ashenveil
