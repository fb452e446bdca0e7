#include "game/levels/levelext/rm_margeext/disc_board.h"

namespace ashenveil {

int DiscBoard::LinkOf(int disc) {
  constexpr std::array<int, kDiscs> kLinks = {2, 6, 2, 0, 6, 0};
  return kLinks[disc - 1];
}

// A linked disc's own link is not followed.
void DiscBoard::Turn(int disc) {
  for (const int turned : {disc, LinkOf(disc)}) {
    if (turned != 0) steps[turned - 1] = (steps[turned - 1] + 1) % kSteps;
  }
}

}  // namespace ashenveil
