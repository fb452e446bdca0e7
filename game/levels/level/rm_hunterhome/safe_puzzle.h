#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_hunterhome/safe_board.h"

namespace ashenveil {

// The enamel picture on the safe: a click picks a piece, and a click on a neighbour swaps the two.
class SafePuzzle : public BoardPuzzle<SafeBoard> {
 public:
  static constexpr double kClosingTime = 2;

  using BoardPuzzle::BoardPuzzle;

  // After the win, the two halves of the picture slide together.
  void CloseStrips();

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;

  void Press(int piece);
  void Hover(int piece, bool over);
  void Select(std::optional<int> piece);
  void Fly(int piece);
  void Arrange(const SafeBoard& arrangement);

  Obj Piece(int piece) const { return Own("spr", "cell", piece + 1); }
  Obj Highlight(int piece) const { return scene[Piece(piece).name() + "_light"]; }
  // The gold setting of a piece that stands where the picture wants it.
  Obj Home(int piece) const { return scene[Piece(piece).name() + "_home"]; }
  bool AtHome(int piece) const { return board.state[piece] == SafeBoard::kWinState[piece]; }
  double Brightness(int piece) const;
  double ScaleX(int piece) const { return board.IsMirrored(piece) ? -1 : 1; }

  std::array<Vec, SafeBoard::kPieces> places_;
  std::optional<int> selected_;
};

}  // namespace ashenveil
