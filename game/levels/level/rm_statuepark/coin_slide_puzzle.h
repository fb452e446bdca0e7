#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_statuepark/coin_slide_board.h"

namespace ashenveil {

// The coins on the garden door's lock, dragged by their handles.
class CoinSlidePuzzle : public BoardPuzzle<CoinSlideBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;
  void Leave() override { StopSliding(); }

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;
  void Celebrate() override;

  void Lift(int coin);
  void Drag(int coin);
  void PutDown(int coin);
  void GlideToBoard();
  void StartSliding();
  void StopSliding();

  Obj Coin(int coin) const { return Own("spr", "win_togarden_coin", coin + 1); }
  Obj ExitMark(int coin) const { return Own("spr", std::to_string(coin + 1), 1); }

  bool sliding_ = false;  // the sound is playing
};

}  // namespace ashenveil
