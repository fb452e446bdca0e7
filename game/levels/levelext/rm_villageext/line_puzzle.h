#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/levelext/rm_villageext/line_board.h"

namespace ashenveil {

// The pharmacy's lock: a click on a lit stud moves the marker there and draws the line.
class LinePuzzle final : public BoardPuzzle<LineBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;
  void Celebrate() override;

  void Press(int dot);
  void Redraw(const LineBoard& to, Callback then);  // fades and glides to that board

  Obj Light(int dot) const;  // from 0
  Obj Line(int line) const;
  Obj Marker() const;
  bool Lit(int dot) const;
};

}  // namespace ashenveil
