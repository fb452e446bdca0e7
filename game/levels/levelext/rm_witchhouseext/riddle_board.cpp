/*
 * Deals a riddle's answers to the panels and moves the level on, or back, by the panel chosen.
 */
#include "game/levels/levelext/rm_witchhouseext/riddle_board.h"

#include <algorithm>

namespace ashenveil {

void RiddleBoard::Mix(Random& random) {
  // Answers count from 1, so zero marks an empty panel; entries left from the last deal would
  // count as held.
  answer_pos.fill(0);
  for (int panel = 0; panel < answer_quantity; ++panel) {
    const int start = random.Int(1, answer_quantity);
    int kept = 0;
    for (int step = 0; step < answer_quantity; ++step) {
      // A start of 3 walks 3, 4, 1, 2, so the first panel keeps 2.
      const int answer = (start - 1 + step) % answer_quantity + 1;
      if (std::ranges::find(answer_pos, answer) == answer_pos.end()) kept = answer;
    }
    answer_pos[panel] = kept;
  }
}

bool RiddleBoard::Answer(int panel) {
  if (Won() || panel < 0 || panel >= answer_quantity) return false;
  const bool right = answer_pos[panel] == kRight;
  level = right ? level + 1 : 1;
  return right;
}

int RiddleBoard::RightPanel() const {
  return static_cast<int>(std::ranges::find(answer_pos, kRight) - answer_pos.begin());
}

}  // namespace ashenveil
