#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_ruins/keypad_board.h"

namespace ashenveil {

// The ten keys of the back door's lock, and the key that clears them.
class KeypadPuzzle : public BoardPuzzle<KeypadBoard> {
 public:
  explicit KeypadPuzzle(Session& owner) : BoardPuzzle(owner, "code") {}

  void Hint();
  void Ripple();

 private:
  void Build() override;
  void ShowBoard() override;

  void Press(int digit);
  void PressClear();
  void Clear(Callback then);
  Obj DigitKey(int digit) const;
  Obj Typed(size_t slot, int digit) const;  // the figure shown in the lock's window
};

}  // namespace ashenveil
