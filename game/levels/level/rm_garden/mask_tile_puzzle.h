#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_garden/mask_tile_board.h"

namespace ashenveil {

// The tiles of the mask gate, with a button wherever four of them meet.
class MaskTilePuzzle : public BoardPuzzle<MaskTileBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;
  void Start() override;

  // For when the masks have only just been set in.
  void FlipMasksOnStart() { flips_masks_ = true; }

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;
  void Celebrate() override;

  void BuildButton(GridCell block);
  void FlipMasks();
  void Turn(GridCell block, const Obj& button);
  void GlideToBoard();
  void FinishMove();

  Obj Tile(int tile) const { return Own("spr", "square", tile); }
  Obj Face(int tile) const;

  bool flips_masks_ = false;
};

}  // namespace ashenveil
