#pragma once

#include <array>

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_inmill/star_board.h"

namespace ashenveil {

// The bolts of the secret door. The scene has them at their outer positions.
class StarPuzzle final : public BoardPuzzle<StarBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

  // Their first appearance: they shoot home from the ends of their slots.
  void SlideIn();

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;
  void Celebrate() override;

  void Press(int star);
  void Slide(int star, double seconds);  // to where the board has it
  void Rewind();

  Obj Star(int star) const { return Own("spr", "star", star + 1); }
  Vec PositionOf(int star) const;

  std::array<Vec, StarBoard::kStars> outer_;
};

}  // namespace ashenveil
