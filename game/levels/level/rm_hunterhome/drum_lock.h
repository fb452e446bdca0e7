#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_hunterhome/drum_board.h"

namespace ashenveil {

// The lock on the chest: a click turns a drum on by one symbol.
class DrumLock : public BoardPuzzle<DrumBoard> {
 public:
  static constexpr char kHolder[] = "obj_chest_win_chest_zoom";
  static constexpr double kFade = 0.5;

  using BoardPuzzle::BoardPuzzle;

  void Start() override;
  void FadeIn();  // the first showing, when its last part has just been fitted
  void PointAtWrongDrum();

 private:
  void Build() override;
  void ShowBoard() override;

  void Turn(int drum);
  Obj Symbol(int drum, int symbol) const;
};

}  // namespace ashenveil
