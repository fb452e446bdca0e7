#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/mg_transform/transform_board.h"

namespace ashenveil {

// The contest on the museum steps, with Olivia and Sentinel on either side of the board.
class TransformView : public BoardPuzzle<TransformBoard> {
 public:
  TransformView(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
    saves_start_board = true;
  }

 private:
  using Move = TransformBoard::Move;

  void Build() override;
  void ShowBoard() override;
  void Reset() override;

  // ---- Turns ----
  void Click(GridCell cell);
  void Hover(GridCell cell, bool over);
  void PlayerMoves(const Move& move);
  void OpponentMoves();
  void EndTurn();
  void LightTurn(TransformBoard::Side side);  // the token of the side to move is lit

  // ---- Pieces ----
  Obj OnCell(const std::string& subject, GridCell cell) const;
  Obj Tile(GridCell cell) const { return OnCell("cube", cell); }
  Obj Piece(GridCell cell) const { return OnCell("select", cell); }
  void DrawPiece(GridCell cell, double seconds);
  void Kindle(GridCell cell, double seconds);
  void Land(const Move& move);
  void Capture(GridCell landing);
  void ShowMoves(GridCell piece);
  void HideMoves();

  // ---- Around the board ----
  void IdleDog();
  void TickBar();

  std::optional<GridCell> selected_;
  std::optional<double> lifebar_seted_value_;
};

}  // namespace ashenveil
