#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/rm_garden/slingshot_board.h"

namespace ashenveil {

// The slingshot sweeps up and down, a runner follows it on a gauge, and a click shoots.
class SlingshotPuzzle : public BoardPuzzle<SlingshotBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;
  void Start() override;
  void Leave() override { StopSweep(); }

 private:
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;

  void Sweep();
  void StopSweep();
  void Shoot();
  void Hit();
  void AimAgain();
  void DissolveToBoard(double slingshot_y, Callback then);
  void FadeLampsToBoard();
  void Sparkle(int lamp, bool on);
  void PoseLetter();

  Obj Slingshot() const { return Own("anm", "anm_slingshot"); }
  Obj Runner() const { return Own("spr", "shoot_root_frame_runner"); }
  Obj Letter() const { return Own("anm", "anm_letter"); }
  Obj Lamp(int lamp) const { return Own("spr", "lvl", lamp + 1); }
};

}  // namespace ashenveil
