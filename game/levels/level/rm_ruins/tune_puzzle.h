#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_ruins/tune_board.h"

namespace ashenveil {

// The lamps over the piano's keys. Lit in the order of the sheet of music, they open its lid.
class TunePuzzle : public BoardPuzzle<TuneBoard> {
 public:
  explicit TunePuzzle(Session& owner) : BoardPuzzle(owner, "royale1") {}

  void Start() override;
  void Preview();  // a wave runs through the lamps in their order
  void Ripple();
  void ShowWon();  // every lamp alight and every note gilded, as the won tune leaves them

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;

  void Press(int lamp);
  void Light(int lamp);
  Obj Lamp(int lamp) const;
  Obj Note(int lamp) const;  // the sheet's note that lamp sings, gilded once played
};

}  // namespace ashenveil
