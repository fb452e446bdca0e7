#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/level/mg_toworkshop/forest_board.h"

namespace ashenveil {

// The forest between the mill and the workshop: the plan, the fog, and the courier who walks it.
class ForestView : public BoardPuzzle<ForestBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

  void Start() override;

 private:
  void Build() override;
  void Restore(const Value& saved) override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;
  void PlaceController();

  // ---- The plan. Slots count from 0. ----
  Obj ArrowSlot(int slot) const { return Own("spr", "arrow_play", slot + 1); }
  Obj SlotLight(int slot) const { return scene[ArrowSlot(slot).name() + "_light"]; }
  void PlaceArrow(Compass direction);
  void BringIn(int slot);
  Steps TakeArrowsBack();

  // ---- The run ----
  void RunPlan();
  Steps Follow(const ForestStride& stride);
  void PassMaze();
  void EnterNextMaze();

  // ---- The walker ----
  Obj Walker() const { return Own("obj", "player"); }
  void Pose(const std::string& clip);
  double WalkTime(Vec to) const;
  void Walk(Vec to, double scale, Callback arrive);
  void ShadeForest(double brightness, double seconds, Ease ease);

  // ---- The fog ----
  Obj FogOf(GridCell cell) const;
  void ShowFog();
  void LiftFogAround(GridCell centre);

  GridCell player_pos_;
  bool skip_now_ = false;
  const bool arrows_light_up_ = replayed();  // a replay lights the arrow under the pointer
  Subscription relayout_;
};

}  // namespace ashenveil
