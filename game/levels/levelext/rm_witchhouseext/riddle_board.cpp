#include "game/levels/levelext/rm_witchhouseext/riddle_board.h"

#include <algorithm>

namespace ashenveil {

void RiddleBoard::Mix(Random& random) {
  answer_pos.fill(0);
  for (int panel = 0; panel < kPanels; ++panel) {
    const int start = random.Int(1, kPanels);
    int kept = 0;
    for (int step = 0; step < kPanels; ++step) {
      const int answer = (start - 1 + step) % kPanels + 1;
      if (std::ranges::find(answer_pos, answer) == answer_pos.end()) kept = answer;
    }
    answer_pos[panel] = kept;
  }
}

bool RiddleBoard::Answer(int panel) {
  if (Won() || panel < 0 || panel >= kPanels) return false;
  const bool right = answer_pos[panel] == kRight;
  level = right ? level + 1 : 1;
  return right;
}

int RiddleBoard::RightPanel() const {
  return static_cast<int>(std::ranges::find(answer_pos, kRight) - answer_pos.begin());
}

}  // namespace ashenveil
