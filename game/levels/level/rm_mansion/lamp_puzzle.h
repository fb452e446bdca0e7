#pragma once

#include <string>

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_mansion/lamp_board.h"

namespace ashenveil {

// The game of pairs on the tool bag. A lamp is three sprites: its "light", which takes the click,
// its "color", and its "smallcolor" in the tally on the clasp.
class LampPuzzle : public BoardPuzzle<LampBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override { BlinkAndWin(); }

  void Press(int lamp);
  void Match(int first, int second);
  void Miss(int first, int second);
  void FadeToBoard(int lamp);
  void Flicker(int lamp);
  void BlinkAndWin();

  Obj Part(const std::string& part, int lamp) const;
};

}  // namespace ashenveil
