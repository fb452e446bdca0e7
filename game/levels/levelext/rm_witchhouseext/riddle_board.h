#pragma once

#include <array>

#include "engine/random.h"

namespace ashenveil {

// Mother Sedge's six riddles. Each has four answers, of which the first is the right one; the
// panels show them in a new order after every answer. Nothing of it is saved.
struct RiddleBoard {
  static constexpr int level_quantity = 6;
  static constexpr int answer_quantity = 4;
  static constexpr int kRight = 1;  // the answer that is right, of every question

  int level = 1;  // the question asked, from 1; one past the last once all are answered
  std::array<int, answer_quantity> answer_pos{1, 2, 3,
                                              4};  // the answer, from 1, that each panel shows

  // Deals the answers out to the panels afresh. Each panel draws where to start a walk round the
  // four answers, and keeps the last of them that no panel before it holds.
  void Mix(Random& random);
  // A click on a panel, from 0. A right answer moves on to the next question; a wrong one goes
  // back to the first. Neither deals the answers again.
  bool Answer(int panel);
  bool Won() const { return level > level_quantity; }
  int RightPanel() const;
};

}  // namespace ashenveil
