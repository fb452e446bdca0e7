#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_mansion/portrait_board.h"

namespace ashenveil {

// A piece that has been torn out, and that the player brings back.
struct TornPart {
  const char* item;
  int piece;
  const char* insertion;  // the clip object that puts it in
};
inline constexpr std::array<TornPart, 2> kTornParts{
    {{"portraitpart1", 9, "anm_portrait_anm_1"}, {"portraitpart2", 5, "anm_portrait_anm_2"}}};

std::string PortraitPieceName(int piece);

// A click selects a piece. Another click on it turns it; a click on another piece swaps the two.
class PortraitPuzzle : public BoardPuzzle<PortraitBoard> {
 public:
  // The first shuffle is kept at once, so that it is the same after a quit.
  PortraitPuzzle(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
    saves_start_board = true;
  }

 private:
  void Build() override;
  PortraitBoard StartBoard() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;

  void Hover(int piece, bool over);
  void Press(int piece);
  void Select(int piece);
  void Deselect();
  void Turn(int piece);
  void Swap(int clicked, int selected);
  void Rearrange();
  // Once the pieces stop, those in their places get their gilt corners; a moving one loses them.
  void SettleAfter(double seconds);
  void MarkPlaces();

  void MoveInArc(int piece, double bow);
  void TurnToBoard(int piece, double seconds);
  Obj Piece(int piece) const;
  Obj Light(int piece) const;
  Obj Mark(int piece) const;
  Vec PlaceOf(int piece) const { return homes_[board.pieces[piece].pos]; }
  double AngleOf(int piece) const { return board.pieces[piece].ang * kPi / 2; }

  std::array<Vec, PortraitBoard::kPieces> homes_;
  std::optional<int> selected_;
  bool rotated_ = false;  // the selected piece has been turned, and so will not be swapped
};

}  // namespace ashenveil
